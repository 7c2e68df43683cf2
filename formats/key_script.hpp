#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/platform.hpp"

namespace twig {

// A key script that cannot be read; the message names the problem and where it is.
class KeyScriptError : public std::runtime_error {
 public:
  KeyScriptError(const std::string& problem, std::size_t offset);
  // The message without its place.
  const std::string& Problem() const { return problem_; }
  // Counted in characters, not bytes, from 0.
  std::size_t Offset() const { return offset_; }

 private:
  std::string problem_;
  std::size_t offset_;
};

// How many characters the UTF-8 text holds, the unit in which errors give their place.
std::size_t CharacterCount(std::string_view utf8);

// The keyboard notation, UTF-8: every character is the key that types it, a line break is Enter,
// {Name} is a key without a character ({Enter}, {Ctrl+Left}, {Ctrl+Q}, {F1}, ...) and {{ is a {.
// Characters outside ASCII are typed as their code page 437 byte. Throws KeyScriptError.
std::vector<Key> ParseKeyScript(std::string_view utf8);

// One key in the notation; Enter is {Enter}. Throws std::invalid_argument for a key that no
// keyboard gives (a character below 32, Ctrl with a non-letter, a function key beyond F12).
std::string FormatKey(const Key& key);

// Keys back to a script that ParseKeyScript reads as the same keys; Enter ends a line.
std::string FormatKeyScript(const std::vector<Key>& keys);

}  // namespace twig
