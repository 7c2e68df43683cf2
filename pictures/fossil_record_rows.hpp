#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "drawing/gene_table.hpp"
#include "session/session_history.hpp"

namespace twig {

// What a fossil record's cell shows of an individual.
enum class Cells : std::uint8_t {
  Alone,   // the individual by itself, fitted to its cell
  Screen,  // the part of the brood screen around its grid place
};

// Where a row or a note stands: lines down the picture, columns (one per branch) across it.
struct RecordSlot {
  int line = 0;
  int column = 0;
};

// One row of a fossil record: the starting biomorph (row 0) or a generation's brood.
struct FossilRow {
  RecordSlot slot;
  int number = 0;
  const GeneTable* genes = nullptr;  // rows 1..cells
  int cells = 0;
  std::optional<int> chosen;
  std::string genes_line;  // the chosen parent's genes and what changed; empty when none
};

// Under a branch's last row, when its session did not end normally or there are several.
struct FossilNote {
  RecordSlot slot;
  std::string text;
};

struct FossilRecord {
  std::vector<FossilRow> rows;
  std::vector<FossilNote> notes;
  int columns = 1;
};

// One recorded session as the record shows it.
struct RecordedBranch {
  const SessionHistory* history = nullptr;
  std::string name;  // named in its note when a record shows several
};

// The rows `from` to `to` (row 0 the starting biomorph) of one or more sessions. Rows that the
// sessions share (the same brood and the same choice, as a branch made by --resume --record keeps
// its past) are drawn once; from the row where they part, each branch has a column of its own.
FossilRecord RecordOf(const std::vector<RecordedBranch>& branches, int from, int to);

}  // namespace twig
