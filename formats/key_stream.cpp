/*
 * Cuts keys text after its last whole key and parses only what comes before the cut.
 * KeyStream::Take joins each piece to the end held back from the last one, then shifts the places
 * it gets from the parser by the keys and characters already taken. ParseKeptSession makes the
 * same cut once, on a text that is complete.
 */
#include "formats/key_stream.hpp"

#include <cstdio>

#include "formats/key_script.hpp"

namespace twig {

namespace {

// Longer than every key name and the clock directive.
constexpr std::size_t kLongestBraced = 64;

std::size_t Utf8Length(unsigned char lead) {
  if (lead < 0xC0) {
    return 1;  // ASCII, or a stray continuation byte the parser reports
  }
  return lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

}  // namespace

std::size_t WholeKeysLength(std::string_view utf8, bool at_end) {
  std::size_t at = 0;
  while (at < utf8.size()) {
    const char byte = utf8[at];
    std::size_t length = Utf8Length(static_cast<unsigned char>(byte));
    if (byte == '{') {
      if (at + 1 == utf8.size()) {
        return at;
      }
      // A line break ends the search too, so an unclosed name such as "{Ent" before a line break
      // goes to the parser at once.
      const std::size_t close = utf8.find_first_of("}\r\n", at + 1);
      // Tested before the closing brace: in "{{a}" the first two bytes are one key, and the }
      // further on does not belong to them.
      if (utf8[at + 1] == '{') {
        length = 2;
      } else if (close != std::string_view::npos) {
        length = close - at + 1;
      } else if (utf8.size() - at <= kLongestBraced) {
        return at;
      } else {
        length = utf8.size() - at;
      }
    } else if (byte == '\r' && at + 1 == utf8.size() && !at_end) {
      return at;
    }
    if (at + length > utf8.size()) {
      return at;
    }
    at += length;
  }
  return at;
}

RecordedSession ParseKeptSession(std::string_view utf8) {
  return ParseRecordedSession(utf8.substr(0, WholeKeysLength(utf8, true)));
}

void TellKeysStopMidKey(const std::string& name, std::size_t offset) {
  std::fprintf(stderr,
               "twiglings: %s stops in the middle of a key at character offset %zu; the keys "
               "before it are typed\n",
               name.c_str(), offset);
}

RecordedSession KeyStream::Take(std::string_view piece, bool at_end) {
  unfinished_.append(piece);
  const std::size_t whole = WholeKeysLength(unfinished_, at_end);
  const std::string_view text = std::string_view(unfinished_).substr(0, whole);
  RecordedSession session;
  try {
    session = ParseRecordedSession(text);
  } catch (const KeyScriptError& error) {
    throw KeyScriptError(error.Problem(), characters_before_ + error.Offset());
  }
  // The parser counts keys from the start of this text, so the keys of earlier pieces are added
  // before keys_before_ moves on.
  for (ClockSetting& setting : session.clock_settings) {
    setting.keys_before += keys_before_;
  }
  keys_before_ += session.keys.size();
  // Must come before unfinished_ is changed, since text is a view into it.
  characters_before_ += CharacterCount(text);
  if (at_end && whole < unfinished_.size()) {
    cut_at_ = characters_before_;
    unfinished_.clear();
  }
  unfinished_.erase(0, whole);
  return session;
}

}  // namespace twig
