#pragma once

#include <SDL_scancode.h>

#include <cstdint>
#include <optional>

#include "formats/screen_image.hpp"
#include "platform/sdl/history_view.hpp"

namespace twig {

// The keys that move F8's record under the window.
enum class HistoryScroll : std::uint8_t { Up, Down, Left, Right, PageUp, PageDown, Top, Bottom };

// The scroll a key press gives while F8's record is shown; none for a key that closes it.
std::optional<HistoryScroll> HistoryScrollOf(SDL_Scancode scancode);

// F8's record in the window, in place of the program's screen: a caption on the top text row and
// below it as much of the record as fits, opened at its latest generations. It is drawn into the
// window's image only, so no screenshot, trace or recording ever holds it.
class HistoryOverlay {
 public:
  static constexpr int kCaptionHeight = 8;
  static constexpr int kViewHeight = ScreenImage::kHeight - kCaptionHeight;
  static constexpr int kLineStep = 24;  // three rows of text
  static constexpr int kColumnStep = 80;
  static constexpr int kPageStep = kViewHeight - kLineStep;

  explicit HistoryOverlay(HistoryView view);

  void Scroll(HistoryScroll scroll);
  // By the wheel's notches, as SDL counts them: to the right, and away from the user (up).
  void Wheel(int right, int away);

  // The generation of the framed parent at the screen pixel (x, y), if one is there.
  std::optional<int> GenerationAt(int x, int y) const;

  // What the window shows while the record is there.
  ScreenImage Picture() const;

  // Where the view's top left lies in the record.
  PixelPosition Corner() const { return corner_; }

 private:
  void MoveBy(int across, int down);

  HistoryView view_;
  PixelPosition corner_;
};

}  // namespace twig
