#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formats/screen_image.hpp"

namespace twig {

// A number the window writes at a point of the picture, in screen pixels.
struct NumberLabel {
  int number = 0;
  int x = 0;
  int y = 0;

  friend bool operator==(const NumberLabel&, const NumberLabel&) = default;
};

// What the window draws over the program's screen. None of it is ever part of the screen, so no
// screenshot, trace or recording holds it; the next key or click takes the lists away.
struct WindowOverlays {
  std::optional<NumberLabel> by_pointer;  // the individual a click would pick
  std::vector<NumberLabel> places;        // F5: every individual's number at its place
  std::vector<std::string> genes;         // F5: the genes of the one shown or pointed at
  bool genes_on_left = false;             // the box stands clear of that individual
  bool keys_listed = false;               // F1, over everything else

  friend bool operator==(const WindowOverlays&, const WindowOverlays&) = default;
};

void DrawOverlays(ScreenImage& image, const WindowOverlays& overlays);

}  // namespace twig
