#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/history/session_history.hpp"
#include "drawing/gene_table.hpp"

namespace twig {

// What a fossil record's cell shows of an individual.
enum class Cells : std::uint8_t {
  Alone,   // the individual by itself, fitted to its cell
  Screen,  // the part of the brood screen around its grid place
};

// One row of a fossil record: the starting biomorph (row 0) or a generation's brood.
struct FossilRow {
  int number = 0;
  const GeneTable* genes = nullptr;  // rows 1..cells
  int cells = 0;
  std::optional<int> chosen;
  std::string genes_line;  // the chosen parent's genes and what changed; empty when none
};

struct FossilRecord {
  std::vector<FossilRow> rows;
  std::string note;  // under the last row, when the session did not end normally
};

// The rows `from` to `to` of a session's history (row 0 the starting biomorph), which the history
// must hold; the closing note when `to` is its last.
FossilRecord RecordOf(const SessionHistory& history, int from, int to);

}  // namespace twig
