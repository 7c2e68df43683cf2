#pragma once

#include <string>
#include <vector>

#include "icon_lines.hpp"

namespace twig {

// The icon as an SVG drawing, the same picture that RasterizeIcon makes at any size.
std::string IconSvg(const std::vector<IconLine>& lines);

}  // namespace twig
