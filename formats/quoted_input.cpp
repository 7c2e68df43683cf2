/*
 * Makes arbitrary bytes fit for a one-line message. The text is cut first and escaped afterwards,
 * so the limit counts input bytes and the result can be longer. Paths take only the escaping step.
 */
#include "formats/quoted_input.hpp"

#include <cstdio>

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

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Never half a UTF-8 character.
std::size_t ShownBytes(std::string_view text) {
  std::size_t shown = text.size();
  if (shown > kMostShownBytes) {
    // text[shown] is the first byte left out; while it continues a character, the cut moves back
    // to that character's start. A three-byte character at bytes 59 to 61 moves the cut from 60 to
    // 59.
    for (shown = kMostShownBytes; shown > 0 && IsContinuation(text[shown]); --shown) {
    }
  }
  return shown;
}

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char byte : text) {
    const auto code = static_cast<unsigned char>(byte);
    escaped += code < 32 || code == 127 ? Escaped(byte) : std::string(1, byte);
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
