#if TWIGLINGS_HAS_WINDOW

#include <gtest/gtest.h>

#include "platform/sdl/sdl_typed_text.hpp"

namespace twig {
namespace {

struct TextCase {
  const char* utf8;
  std::vector<std::uint8_t> typed;
};

TEST(SdlTypedTextTest, TypesCodePage437BytesAndDropsWhatItCannotShow) {
  const TextCase cases[] = {
      {"a", {'a'}},
      {"{~", {'{', '~'}},
      {"\xC3\xA9", {0x82}},                    // é
      {"\xC2\xBD\xE2\x96\x88", {0xAB, 0xDB}},  // ½ and a full block, from one input method
      {"a\xE2\x82\xAC"
       "b",
       {'a', 'b'}},          // the euro sign has no byte
      {"\xE2\x98\xBA", {}},  // the smiling face is byte 1, not a typed character
      {"", {}},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(TypedCharacters(c.utf8), c.typed) << c.utf8;
  }
}

}  // namespace
}  // namespace twig

#endif
