/*
 * Builds the SVG as one string: a rounded background square, then a group that sets the stroke
 * once for the lines inside it. Number scales unit-square values to the drawing's side, so callers
 * pass shares of the side, not pixels.
 */
#include "icon_svg.hpp"

#include <cstdint>
#include <cstdio>

#include "icon_look.hpp"
#include "icon_raster.hpp"

namespace twig {

namespace {

constexpr int kSvgSide = 256;

// For example, a corner radius of 0.18 is written as 46.08.
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value * kSvgSide);
  return text;
}

std::string Grey(std::uint8_t level) {
  char text[8];
  const unsigned grey = level;
  std::snprintf(text, sizeof text, "#%02x%02x%02x", grey, grey, grey);
  return text;
}

}  // namespace

std::string IconSvg(const std::vector<IconLine>& lines) {
  const std::string side = std::to_string(kSvgSide);
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + side + "\" height=\"" +
                    side + "\" viewBox=\"0 0 " + side + " " + side + "\">\n";
  svg += "<rect width=\"" + side + "\" height=\"" + side + "\" rx=\"" + Number(kIconCornerRadius) +
         "\" fill=\"" + Grey(kIconBackground) + "\"/>\n";
  // Round caps match the raster, where distance to a line's end rounds it off too.
  svg += "<g stroke=\"" + Grey(kIconInk) + "\" stroke-width=\"" + Number(LineWidth(kSvgSide)) +
         "\" stroke-linecap=\"round\">\n";
  for (const IconLine& line : lines) {
    svg += "<line x1=\"" + Number(line.x1) + "\" y1=\"" + Number(line.y1) + "\" x2=\"" +
           Number(line.x2) + "\" y2=\"" + Number(line.y2) + "\"/>\n";
  }
  return svg + "</g>\n</svg>\n";
}

}  // namespace twig
