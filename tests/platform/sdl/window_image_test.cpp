#if TWIGLINGS_HAS_WINDOW

#include "platform/sdl/window_image.hpp"

#include <gtest/gtest.h>

#include "platform/sdl/displayed_image.hpp"
#include "platform/sdl/scaled_picture.hpp"

namespace twig {
namespace {

struct BlinkCase {
  const char* what;
  ScreenMode mode;
  CursorShape shape;
  CursorPlace cursor;
  WindowOverlays overlays;
  PixelArea window;  // only its size counts
};

// Lit and unlit pixels in and around every cell, so that an inversion or a smoothed edge that
// reaches the wrong pixel shows.
Screen Speckled(const BlinkCase& c) {
  Screen screen;
  screen.SetMode(c.mode);
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int column = 1; column <= Screen::kColumns; ++column) {
      screen.WriteCell(row, column, static_cast<std::uint8_t>('A' + (row * 7 + column) % 26));
    }
  }
  for (int y = 0; y < Screen::kHeight; ++y) {
    for (int x = y % 3; x < Screen::kWidth; x += 5) {
      screen.SetPixel(x, y, true);
    }
  }
  screen.SetCursor(c.cursor);
  screen.SetShape(c.shape);
  return screen;
}

ScreenImage FullRender(const Screen& screen, bool cursor_on, const WindowOverlays& overlays) {
  ScreenImage image = DisplayedImage(screen, cursor_on);
  DrawOverlays(image, overlays);
  return image;
}

// The window's own drawings: the list of its keys, and F5's numbers and genes with the number by
// the pointer, over the prompt's cursor.
WindowOverlays KeysListed() { return {.keys_listed = true}; }
WindowOverlays GenesShown() {
  return {.by_pointer = NumberLabel{3, 182, 8},
          .places = {{1, 50, 88}, {2, 130, 73}},
          .genes = {"Biomorph 2", " 1  :  6 ", " 2  :  3  <"},
          .genes_on_left = false};
}

// A blink redraws only the cursor's cell; after each one the image and the window's frame must
// be exactly those of rendering and scaling the whole screen anew in that phase of the blink.
TEST(SdlWindowImageTest, AfterEveryBlinkTheFrameIsThatOfAFullRender) {
  const BlinkCase cases[] = {
      {"the brood's prompt, sharply scaled",
       ScreenMode::Graphics,
       CursorShape::Overwrite,
       {1, 25},
       {},
       {0, 0, 1366, 768}},
      {"insert mode on the graphics screen",
       ScreenMode::Graphics,
       CursorShape::Insert,
       {1, 52},
       {},
       {0, 0, 1280, 1000}},
      {"a text prompt past the row's end",
       ScreenMode::Text,
       CursorShape::Overwrite,
       {25, 81},
       {},
       {0, 0, 700, 600}},
      {"the cursor under the list of keys",
       ScreenMode::Text,
       CursorShape::Insert,
       {12, 40},
       KeysListed(),
       {0, 0, 1366, 768}},
      {"the list of keys beside the cursor",
       ScreenMode::Graphics,
       CursorShape::Overwrite,
       {1, 25},
       KeysListed(),
       {0, 0, 1280, 1000}},
      {"the number by the pointer over the cursor, F5's genes beside it",
       ScreenMode::Graphics,
       CursorShape::Overwrite,
       {1, 25},
       GenesShown(),
       {0, 0, 1280, 1000}},
  };
  for (const BlinkCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Screen screen = Speckled(c);
    WindowImage image;
    ScaledPicture picture(c.window.width, c.window.height, Scaling::Sharp);
    picture.Draw(image.Render(screen, true, c.overlays));
    bool cursor_on = true;
    for (int blink = 1; blink <= 4; ++blink) {
      SCOPED_TRACE(testing::Message() << "blink " << blink);
      cursor_on = !cursor_on;
      const PixelArea cell = image.Blink(screen);
      picture.DrawArea(image.Image(), cell);
      const ScreenImage expected = FullRender(screen, cursor_on, c.overlays);
      ASSERT_EQ(image.Image().grey, expected.grey);
      ScaledPicture fresh(c.window.width, c.window.height, Scaling::Sharp);
      fresh.Draw(expected);
      ASSERT_EQ(picture.Frame(), fresh.Frame());
    }
  }
}

}  // namespace
}  // namespace twig

#endif
