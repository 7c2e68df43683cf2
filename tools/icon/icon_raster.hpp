#pragma once

#include <cstdint>
#include <vector>

#include "icon_lines.hpp"

namespace twig {

// The icon at size × size pixels, RGBA, rows from the top: the lines light on a dark rounded
// square, smoothed by how much of each pixel they cover.
std::vector<std::uint8_t> RasterizeIcon(const std::vector<IconLine>& lines, int size);

// The width of the icon's lines, as a share of its side, at a size; never under one pixel.
double LineWidth(int size);

}  // namespace twig
