#include "formats/svg_file.hpp"

#include "formats/whole_file.hpp"

namespace twig {

namespace {

// The display shows its 640 × 200 pixels on a 4 : 3 screen.
constexpr int kDisplayHeight = Screen::kWidth * 3 / 4;

std::string LineElement(const DrawnLine& line) {
  return "<line x1=\"" + std::to_string(line.x1.Value()) + "\" y1=\"" +
         std::to_string(line.y1.Value()) + "\" x2=\"" + std::to_string(line.x2.Value()) +
         "\" y2=\"" + std::to_string(line.y2.Value()) + "\"/>\n";
}

}  // namespace

std::string SvgText(const std::vector<DrawnLine>& lines) {
  const std::string width = std::to_string(Screen::kWidth);
  const std::string height = std::to_string(Screen::kHeight);
  // A pixel's centre lies half a unit into its square; square caps reach half a unit past each
  // end, so that a line's ends and a single point cover their whole pixels.
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
      width + "\" height=\"" + std::to_string(kDisplayHeight) + "\" viewBox=\"0 0 " + width + " " +
      height + "\" preserveAspectRatio=\"none\">\n" + "<rect width=\"" + width + "\" height=\"" +
      height + "\" fill=\"white\"/>\n" +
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
