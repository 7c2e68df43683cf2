/*
 * Writes the lines of a lineage file and reads such a file back. ParseLineageRows checks the
 * header and gives every later line to ParseRow, which takes two counts off the front and leaves
 * the rest to ParseGeneSet. Errors from these two do not know their place, so they are caught and
 * thrown again with the file and line in front.
 */
#include "formats/lineage_csv.hpp"

#include <charconv>
#include <sstream>
#include <string>

#include "formats/usage_error.hpp"

namespace twig {

namespace {

// The number before the first comma, which must be from 1.
int LeadingCount(std::string_view& text) {
  // Also takes the number and its comma off the text: "12,3,5" returns 12 and leaves "3,5". The
  // end is tested before *stop is read, as a number may be the last thing in the text.
  int value = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || stop == text.data() + text.size() || *stop != ',' || value < 1) {
    throw UsageError("expected generation,individual,gene1,...,gene9");
  }
  text.remove_prefix(static_cast<std::size_t>(stop - text.data()) + 1);
  return value;
}

LineageRow ParseRow(std::string_view text, int line) {
  // The braces are evaluated from left to right, and this first call takes the generation.
  LineageRow row{line, LeadingCount(text), {}};
  LeadingCount(text);  // the individual is not needed to draw the parent
  row.genes = ParseGeneSet(text);
  return row;
}

}  // namespace

std::string LineageLine(int generation, int individual, const GeneSet& genes) {
  std::string line = std::to_string(generation) + "," + std::to_string(individual);
  for (const Integer gene : genes) {
    line += "," + std::to_string(gene.Value());
  }
  return line;
}

std::vector<LineageRow> ParseLineageRows(std::string_view text, const std::string& file,
                                         std::size_t most_rows) {
  std::istringstream lines{std::string(text)};
  const std::string where = file + " line ";
  std::vector<LineageRow> rows;
  std::string row;
  for (int line = 1; std::getline(lines, row); ++line) {
    // getline leaves the carriage return of a CRLF line break, which would make the header differ.
    if (!row.empty() && row.back() == '\r') {
      row.pop_back();
    }
    if (line == 1) {
      if (row != kLineageHeader) {
        throw UsageError(where + "1: expected the header " + std::string(kLineageHeader));
      }
      continue;
    }
    // Tested before the row is added, so exactly most_rows rows are accepted.
    if (rows.size() == most_rows) {
      throw UsageError(where + std::to_string(line) + ": more than " + std::to_string(most_rows) +
                       " generations");
    }
    try {
      rows.push_back(ParseRow(row, line));
    } catch (const UsageError& error) {
      throw UsageError(where + std::to_string(line) + ": " + error.what());
    }
  }
  if (rows.empty()) {
    throw UsageError(file + " holds no generation");
  }
  return rows;
}

}  // namespace twig
