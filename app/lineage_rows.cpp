/*
 * Reads a lineage file back into rows: the header must match exactly, then each line is parsed
 * into a generation and its genes. Errors from the parsers know nothing of the file, so
 * ReadLineageRows adds its name and the line number.
 */
#include "app/lineage_rows.hpp"

#include <charconv>
#include <sstream>
#include <string>

#include "app/command_line.hpp"
#include "app/generation_limit.hpp"
#include "app/input_file.hpp"
#include "formats/quoted_input.hpp"

namespace twig {

namespace {

constexpr std::string_view kHeader =
    "generation,individual,gene1,gene2,gene3,gene4,gene5,gene6,gene7,gene8,gene9";

// The number before the first comma, which must be from 1.
int LeadingCount(std::string_view& text) {
  int value = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end is tested before the comma is looked at, as `stop` may point past the last character.
  // Zero, a sign in front of nothing, and a number too large for int are refused too.
  if (error != std::errc{} || stop == text.data() + text.size() || *stop != ',' || value < 1) {
    throw UsageError("expected generation,individual,gene1,...,gene9");
  }
  text.remove_prefix(static_cast<std::size_t>(stop - text.data()) + 1);
  return value;
}

LineageRow ParseRow(std::string_view text, int line) {
  LineageRow row{line, LeadingCount(text), {}};
  // Still called, for its check and to move past the comma: "12,7,1,..." leaves "1,..." for the
  // gene parser.
  LeadingCount(text);  // the individual is not needed to draw the parent
  row.genes = ParseGeneSet(text);
  return row;
}

}  // namespace

std::vector<LineageRow> ReadLineageRows(const std::filesystem::path& path) {
  std::istringstream file(InputFile(path, "lineage file").ReadWhole(kMostLineageFileBytes));
  const std::string where = "lineage file " + QuotedPath(path) + " line ";
  std::vector<LineageRow> rows;
  std::string text;
  for (int line = 1; std::getline(file, text); ++line) {
    // Lets files with CRLF line ends through.
    if (!text.empty() && text.back() == '\r') {
      text.pop_back();
    }
    if (line == 1) {
      if (text != kHeader) {
        throw UsageError(where + "1: expected the header " + std::string(kHeader));
      }
      continue;
    }
    // Tested before parsing, so exactly kMostGenerations rows are accepted and the next line is
    // refused.
    if (rows.size() == kMostGenerations) {
      throw UsageError(where + std::to_string(line) + ": more than " +
                       std::to_string(kMostGenerations) + " generations");
    }
    try {
      rows.push_back(ParseRow(text, line));
    } catch (const std::runtime_error& error) {  // a usage error or a gene set's error
      throw UsageError(where + std::to_string(line) + ": " + error.what());
    }
  }
  // Reached by a file with only a header and by an empty one, which never enters the loop.
  if (rows.empty()) {
    throw UsageError("lineage file " + QuotedPath(path) + " holds no generation");
  }
  return rows;
}

}  // namespace twig
