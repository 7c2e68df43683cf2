/*
 * Turns comma-separated text into gene sets and refuses malformed text with a UsageError.
 * ParseGeneSets takes the text line by line and hands each line that is neither blank nor a
 * comment to ParseGeneSet, which splits it at the commas, converts the values and limits the
 * iterations. The pieces passed between the helpers are views into the caller's text, so they hold
 * only as long as that text does.
 */
#include "formats/gene_set_file.hpp"

#include <charconv>
#include <optional>
#include <sstream>
#include <string>

#include "drawing/gene_table.hpp"
#include "formats/quoted_input.hpp"
#include "formats/usage_error.hpp"

namespace twig {

namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr int kMostIterations = 10;

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Takes the whole text or nothing: "12x" fails because the parse stops before the end, and "40000"
// because it fits an int but not an Integer. A leading plus sign is refused too, as from_chars
// accepts only a minus.
std::optional<Integer> ParseInteger(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc{} || stop != end || value < Integer::kMin ||
      value > Integer::kMax) {
    return std::nullopt;
  }
  return Integer(value);
}

[[noreturn]] void RefuseGenes(std::string_view text, const std::string& problem) {
  throw UsageError("bad genes " + QuotedInput(text) + ": " + problem);
}

// Empty values are kept, so "1,,2" gives three and a trailing comma adds one more. They count
// towards the size and then fail as integers.
std::vector<std::string_view> Values(std::string_view text) {
  std::vector<std::string_view> values;
  for (std::size_t start = 0;;) {
    const std::size_t comma = text.find(',', start);
    values.push_back(Trimmed(text.substr(start, comma - start)));
    if (comma == std::string_view::npos) {
      return values;
    }
    start = comma + 1;
  }
}

}  // namespace

GeneSet ParseGeneSet(std::string_view text) {
  const std::vector<std::string_view> values = Values(text);
  if (values.size() != 8 && values.size() != 9) {
    RefuseGenes(text, std::to_string(values.size()) + " values, expected 8 or 9");
  }
  // With eight values given, the ninth gene keeps what it is initialised to here.
  GeneSet genes{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    const auto gene = ParseInteger(values[i]);
    if (!gene) {
      RefuseGenes(text, "gene " + std::to_string(i + 1) + " " + QuotedInput(values[i]) +
                            " is not an integer from -32768 to 32767");
    }
    genes[i] = *gene;
  }
  if (genes[Gene::Iterations.Value() - 1] > kMostIterations) {
    RefuseGenes(text, "gene 2, the iterations, can be at most 10");
  }
  return genes;
}

std::vector<GeneSet> ParseGeneSets(std::string_view text, const std::string& file) {
  std::istringstream lines{std::string(text)};
  std::vector<GeneSet> sets;
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    const std::string_view trimmed = Trimmed(line);
    if (trimmed.empty() || trimmed.starts_with('#')) {
      continue;
    }
    try {
      sets.push_back(ParseGeneSet(trimmed));
    } catch (const UsageError& error) {
      // Skipped lines are counted as well, so the number matches the line in the file.
      throw UsageError(file + " line " + std::to_string(number) + ": " + error.what());
    }
  }
  return sets;
}

}  // namespace twig
