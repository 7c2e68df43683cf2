// The lineage CSV on any text: refused with a UsageError, or rows whose generations count from 1,
// whose genes draw (iterations at most 10), and that write back as the lines they were read from.
#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/lineage_csv.hpp"
#include "formats/usage_error.hpp"
#include "fuzz/fuzz_check.hpp"

namespace {

constexpr std::size_t kMostRows = 1000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace twig;
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  std::vector<LineageRow> rows;
  try {
    rows = ParseLineageRows(text, "lineage file 'f.csv'", kMostRows);
  } catch (const UsageError&) {
    return 0;
  }
  fuzz::Require(rows.size() <= kMostRows, "no more rows than asked for");
  for (const LineageRow& row : rows) {
    fuzz::Require(row.generation >= 1 && row.line >= 2, "generations and lines count from 1");
    fuzz::Require(row.genes[1].Value() <= 10, "the iterations fit the branch table");
    const std::vector<LineageRow> again = ParseLineageRows(
        std::string(kLineageHeader) + "\n" + LineageLine(row.generation, 1, row.genes) + "\n",
        "lineage file 'f.csv'", 1);
    fuzz::Require(again.size() == 1 && again.front().generation == row.generation &&
                      again.front().genes == row.genes,
                  "a row writes back as a line that reads the same");
  }
  return 0;
}
