#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/screen_image.hpp"
#include "platform/sdl/pixel_scale.hpp"

namespace twig {

// Text the window draws over its picture, never into the program's screen: lines in the screen's
// own 8 x 8 font on black, cut at the picture's edges.
void DrawLabel(ScreenImage& image, std::string_view text, int left, int top);

// The size of a framed box around the lines, a blank cell all round.
PixelArea TextBoxSize(const std::vector<std::string>& lines);

// The lines in a framed box whose top left corner is the area's.
void DrawTextBox(ScreenImage& image, const std::vector<std::string>& lines, PixelArea box);

}  // namespace twig
