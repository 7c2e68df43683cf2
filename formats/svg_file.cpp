#include "formats/svg_file.hpp"

#include "formats/display_pixel_shape.hpp"
#include "formats/whole_file.hpp"

namespace twig {

namespace {

std::string LineElement(const DrawnLine& line) {
  return "<line x1=\"" + std::to_string(line.x1.Value()) + "\" y1=\"" +
         std::to_string(line.y1.Value()) + "\" x2=\"" + std::to_string(line.x2.Value()) +
         "\" y2=\"" + std::to_string(line.y2.Value()) + "\"/>\n";
}

}  // namespace

std::string SvgOpening(int width, int height) {
  const std::string across = std::to_string(width);
  const std::string down = std::to_string(height);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
         across + "\" height=\"" +
         std::to_string(height * DisplayPixelShape::kHeightParts / DisplayPixelShape::kWidthParts) +
         "\" viewBox=\"0 0 " + across + " " + down + "\" preserveAspectRatio=\"none\">\n";
}

std::string SvgText(const std::vector<DrawnLine>& lines) {
  const std::string width = std::to_string(Screen::kWidth);
  const std::string height = std::to_string(Screen::kHeight);
  // A pixel's centre lies half a unit into its square; square caps reach half a unit past each
  // end, so that a line's ends and a single point cover their whole pixels.
  std::string text = SvgOpening(Screen::kWidth, Screen::kHeight) + "<rect width=\"" + width +
                     "\" height=\"" + height + "\" fill=\"white\"/>\n" +
                     "<g stroke=\"black\" stroke-width=\"1\" stroke-linecap=\"square\" "
                     "transform=\"translate(0.5 0.5)\">\n";
  for (const DrawnLine& line : lines) {
    text += LineElement(line);
  }
  text += "</g>\n</svg>\n";
  return text;
}

void WriteSvg(const std::filesystem::path& path, const std::vector<DrawnLine>& lines) {
  WriteWholeFile(path, SvgText(lines), "SVG file");
}

}  // namespace twig
