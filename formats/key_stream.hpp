#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "formats/recorded_session.hpp"

namespace twig {

// The length of the longest start of a keys text that ends between whole keys and directives.
// What follows it is a key still being written: a { not yet closed, part of a UTF-8 character, or
// a carriage return that a line feed may follow. A { left open for longer than any key name is
// counted whole, so that the parser reports it rather than waiting for it. At the end of the text
// nothing more can follow, so a last carriage return is a whole RETURN.
std::size_t WholeKeysLength(std::string_view utf8, bool at_end);

// A kept session's text as it is read back: up to its last whole key, since a session cut off by
// a kill or a full disk loses only the key being written. Throws KeyScriptError.
RecordedSession ParseKeptSession(std::string_view utf8);

// The one line on stderr for keys that stop in the middle of a key: `name` is "standard input" or
// "keys file 'x'", `offset` the characters before the cut.
void TellKeysStopMidKey(const std::string& name, std::size_t offset);

// Keys text that arrives in pieces (a pipe, a terminal), parsed as far as it goes: each piece
// gives back the keys and clock directives it completes, the directives placed among all the keys
// of the stream so far. Errors name their place in the whole stream. Only the unfinished end of
// the text is kept, so an endless stream needs no more memory than its pieces.
class KeyStream {
 public:
  // Throws KeyScriptError. At the end, a key left unfinished (a record cut by a full disk or a
  // kill) is dropped, as a keys file's is, and CutAt says where.
  RecordedSession Take(std::string_view piece, bool at_end);

  // The character offset in the whole stream where its last key was cut off, if it was.
  std::optional<std::size_t> CutAt() const { return cut_at_; }

 private:
  std::optional<std::size_t> cut_at_;
  std::string unfinished_;
  std::size_t keys_before_ = 0;
  std::size_t characters_before_ = 0;
};

}  // namespace twig
