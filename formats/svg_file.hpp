#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "console/console.hpp"

namespace twig {

// The XML declaration and the opening svg element of a picture of width × height screen pixels,
// drawn in the screen's coordinates and stretched to the display's pixel shape.
std::string SvgOpening(int width, int height);

// The lines of a picture as an SVG drawing for print: dark lines on white, in the screen's
// 640 × 200 coordinates with the exact integer end points the screen was given, shown in the
// display's 4 : 3 proportions. Each line is one pixel wide and reaches over its end pixels, and
// whatever lies beyond the screen's edges is cut off there.
std::string SvgText(const std::vector<DrawnLine>& lines);

// Throws std::runtime_error naming the file when it cannot be written.
void WriteSvg(const std::filesystem::path& path, const std::vector<DrawnLine>& lines);

}  // namespace twig
