#include "formats/quoted_input.hpp"

#include <cstdio>

#include "console/utf8.hpp"

namespace twig {

namespace {

constexpr std::size_t kMostShownBytes = 60;

std::string Escaped(char byte) {
  switch (byte) {
    case '\n':
      return "\\n";
    case '\t':
      return "\\t";
    case '\r':
      return "\\r";
    case '\0':
      return "\\0";
    default:
      break;
  }
  char escape[8];
  std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(byte));
  return escape;
}

// Never half a UTF-8 character.
std::size_t ShownBytes(std::string_view text) {
  std::size_t shown = text.size();
  if (shown > kMostShownBytes) {
    for (shown = kMostShownBytes; shown > 0 && IsUtf8Continuation(text[shown]); --shown) {
    }
  }
  return shown;
}

// The length of the valid UTF-8 character of two to four bytes at the start of `text`, or 0 for
// an invalid byte: overlong forms, surrogates and code points past U+10FFFF are invalid.
std::size_t ValidSequenceLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
  if (length == 0 || text.size() < length) {
    return 0;
  }
  for (std::size_t at = 1; at < length; ++at) {
    if (!IsUtf8Continuation(text[at])) {
      return 0;
    }
  }
  const auto second = static_cast<unsigned char>(text[1]);
  const bool overlong_or_out_of_range =
      (lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) ||
      (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90);
  return overlong_or_out_of_range ? 0 : length;
}

// C1 controls (U+0080 to U+009F) move a terminal's cursor like C0 ones do.
bool IsC1Control(std::string_view sequence) {
  return sequence.size() == 2 && static_cast<unsigned char>(sequence[0]) == 0xC2 &&
         static_cast<unsigned char>(sequence[1]) < 0xA0;
}

// Only printable characters of valid UTF-8 are shown as they are; every other byte is escaped, so
// a message can neither drive the terminal nor break its encoding.
std::string Escaped(std::string_view text) {
  std::string escaped;
  while (!text.empty()) {
    const auto code = static_cast<unsigned char>(text[0]);
    std::size_t length = code >= 32 && code < 127 ? 1 : code < 128 ? 0 : ValidSequenceLength(text);
    if (length != 0 && IsC1Control(text.substr(0, length))) {
      length = 0;
    }
    if (length == 0) {
      escaped += Escaped(text[0]);
      text.remove_prefix(1);
    } else {
      escaped.append(text.substr(0, length));
      text.remove_prefix(length);
    }
  }
  return escaped;
}

}  // namespace

std::string ShownInput(std::string_view text) {
  const std::size_t shown = ShownBytes(text);
  return Escaped(text.substr(0, shown)) + (shown < text.size() ? "..." : "");
}

std::string QuotedInput(std::string_view text) {
  const std::size_t shown = ShownBytes(text);
  return "'" + Escaped(text.substr(0, shown)) + (shown < text.size() ? "'..." : "'");
}

std::string QuotedPath(const std::filesystem::path& path) {
  return "'" + Escaped(path.native()) + "'";
}

}  // namespace twig
