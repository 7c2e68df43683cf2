/*
 * Converts SDL's typed text into the program's bytes by way of fixed-width UCS-4.
 */
#include "platform/sdl/sdl_typed_text.hpp"

#include <SDL_stdinc.h>

#include <cstring>
#include <memory>

#include "console/code_page_437.hpp"

namespace twig {

namespace {

struct SdlFree {
  void operator()(char* text) const { SDL_free(text); }
};

}  // namespace

std::vector<std::uint8_t> TypedCharacters(const char* utf8) {
  // UCS-4 is big-endian, four bytes a character, with no byte order mark.
  const std::unique_ptr<char, SdlFree> ucs4(
      SDL_iconv_string("UCS-4", "UTF-8", utf8, std::strlen(utf8) + 1));
  std::vector<std::uint8_t> typed;
  // A text that cannot be converted types nothing.
  if (!ucs4) {
    return typed;
  }
  const auto* bytes = reinterpret_cast<const unsigned char*>(ucs4.get());
  // The terminating zero was converted too, and it ends this loop; an empty text stops at once.
  for (std::size_t at = 0;; at += 4) {
    // For é the bytes 0, 0, 0, 0xE9 give 0xE9, which is 0x82 in code page 437.
    const char32_t character = (char32_t{bytes[at]} << 24) | (char32_t{bytes[at + 1]} << 16) |
                               (char32_t{bytes[at + 2]} << 8) | char32_t{bytes[at + 3]};
    if (character == 0) {
      break;
    }
    const auto byte = UnicodeToCp437(character);
    if (byte && *byte >= ' ') {
      typed.push_back(*byte);
    }
  }
  return typed;
}

}  // namespace twig
