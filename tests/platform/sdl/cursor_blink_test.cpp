/*
 * Drives CursorBlink with made-up millisecond times, so no real waiting is involved. Compiled only
 * when the window is built.
 */
#if TWIGLINGS_HAS_WINDOW

#include "platform/sdl/cursor_blink.hpp"

#include <gtest/gtest.h>

namespace twig {
namespace {

TEST(SdlCursorBlinkTest, ChangesEveryPhaseFromTheLastRestart) {
  CursorBlink blink;
  blink.Restart(1000);
  EXPECT_TRUE(blink.On());
  EXPECT_EQ(blink.MillisecondsToChange(1000), 270u);
  EXPECT_FALSE(blink.Advance(1269));
  EXPECT_TRUE(blink.Advance(1270));
  EXPECT_FALSE(blink.On());
  // The change at 1270 began a phase that ends at 1540, which leaves 240 at 1300.
  EXPECT_EQ(blink.MillisecondsToChange(1300), 240u);
  EXPECT_TRUE(blink.Advance(1540));
  EXPECT_TRUE(blink.On());
  // This third change turns the cursor off, so the restart has something to undo.
  blink.Advance(1810);
  blink.Restart(1900);  // a key moved the cursor: it is seen at once
  EXPECT_TRUE(blink.On());
  EXPECT_EQ(blink.MillisecondsToChange(1900), 270u);
}

TEST(SdlCursorBlinkTest, ALateCallerSeesOneChangeAndAFullPhaseAfterIt) {
  CursorBlink blink;
  blink.Restart(0);
  EXPECT_TRUE(blink.Advance(5000));  // the machine was suspended
  EXPECT_FALSE(blink.On());
  EXPECT_EQ(blink.MillisecondsToChange(5000), 270u);
  EXPECT_FALSE(blink.Advance(5001));
}

}  // namespace
}  // namespace twig

#endif
