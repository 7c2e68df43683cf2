/*
 * Draws the window's overlays onto an already rendered image in a fixed order: numbers at their
 * places, the genes box, the number by the pointer, then the key list. Where two overlap, the
 * later one covers the earlier.
 */
#include "platform/sdl/window_overlays.hpp"

#include <string>

#include "platform/sdl/keys_overlay.hpp"
#include "platform/sdl/text_box.hpp"

namespace twig {

namespace {

constexpr int kCell = 8;
// The number beside the pointer stands right of it and above, clear of the hand.
constexpr int kPointerGapX = 12;
constexpr int kPointerGapY = -10;

}  // namespace

void DrawOverlays(ScreenImage& image, const WindowOverlays& overlays) {
  for (const NumberLabel& place : overlays.places) {
    const std::string number = std::to_string(place.number);
    // Centres the number on the place, a digit being 8 pixels wide: "12" at x 100 starts at 92.
    DrawLabel(image, number, place.x - static_cast<int>(number.size()) * kCell / 2, place.y);
  }
  if (!overlays.genes.empty()) {
    const PixelArea size = TextBoxSize(overlays.genes);
    // On the right, the box's own width is taken off so that it ends at the image's edge.
    const int left = overlays.genes_on_left ? 0 : ScreenImage::kWidth - size.width;
    DrawTextBox(image, overlays.genes, {left, kCell, size.width, size.height});
  }
  if (overlays.by_pointer) {
    DrawLabel(image, std::to_string(overlays.by_pointer->number),
              overlays.by_pointer->x + kPointerGapX, overlays.by_pointer->y + kPointerGapY);
  }
  if (overlays.keys_listed) {
    DrawKeysOverlay(image);
  }
}

}  // namespace twig
