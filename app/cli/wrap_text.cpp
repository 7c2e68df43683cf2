/*
 * Wraps text greedily: WrapText cuts it at its newlines and WrapLine fills each piece word by
 * word, turning runs of spaces into single ones.
 */
#include "app/cli/wrap_text.hpp"

#include <algorithm>

namespace twig {

namespace {

void WrapLine(std::string_view line, std::size_t width, std::string& out) {
  std::size_t column = 0;
  std::size_t start = line.find_first_not_of(' ');
  while (start != std::string_view::npos) {
    const std::size_t end = std::min(line.find(' ', start), line.size());
    const std::string_view word = line.substr(start, end - start);
    // The 1 is the joining space: at width 10, "hello world" needs 5 + 1 + 5 = 11 and breaks.
    // Testing column > 0 keeps an overlong first word from leaving an empty line before it.
    if (column > 0 && column + 1 + word.size() > width) {
      out += '\n';
      column = 0;
    } else if (column > 0) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
    start = line.find_first_not_of(' ', end);
  }
}

}  // namespace

std::string WrapText(std::string_view text, std::size_t width) {
  std::string out;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    WrapLine(text.substr(start, end - start), width, out);
    if (end == std::string_view::npos) {
      return out;
    }
    out += '\n';
    start = end + 1;
  }
}

}  // namespace twig
