#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "formats/recorded_session.hpp"

namespace twig {

// The length of the longest start of a keys text that ends between whole keys and directives.
// What follows it is a key still being written: a { not yet closed, part of a UTF-8 character, or
// a carriage return that a line feed may follow. A { left open for longer than any key name is
// counted whole, so that the parser reports it rather than waiting for it.
std::size_t WholeKeysLength(std::string_view utf8);

// Keys text that arrives in pieces (a pipe, a terminal), parsed as far as it goes: each piece
// gives back the keys and clock directives it completes, the directives placed among all the keys
// of the stream so far. Errors name their place in the whole stream. Only the unfinished end of
// the text is kept, so an endless stream needs no more memory than its pieces.
class KeyStream {
 public:
  // Throws KeyScriptError. At the end, whatever is left must be whole.
  RecordedSession Take(std::string_view piece, bool at_end);

 private:
  std::string unfinished_;
  std::size_t keys_before_ = 0;
  std::size_t characters_before_ = 0;
};

}  // namespace twig
