// Writes the page's icons: the program's own icon, drawn by its drawing code, as an SVG and as the
// RGBA pixels of the manifest's PNG icons (192 and 512 pixels, and a maskable one whose lines keep
// within the middle circle that a launcher's mask leaves). The page's build runs it under node,
// and icon_png.mjs makes PNG files of the pixels.
//   make_icon FOLDER

#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "formats/whole_file.hpp"
#include "icon_lines.hpp"
#include "icon_look.hpp"
#include "icon_raster.hpp"
#include "icon_svg.hpp"

namespace {

constexpr int kMaskableSize = 512;
// The launcher may cut the icon to a circle of 80 % of its side; the rounded square goes inside.
constexpr double kMaskableShare = 0.6;

void WritePixels(const std::filesystem::path& path, const std::vector<std::uint8_t>& rgba) {
  twig::WriteWholeFile(path, std::string(rgba.begin(), rgba.end()), "icon pixels");
}

// The icon in the middle of a square of its own background, which a mask may cut anywhere.
std::vector<std::uint8_t> MaskableIcon(const std::vector<twig::IconLine>& lines) {
  const int inner = static_cast<int>(kMaskableSize * kMaskableShare);
  const int offset = (kMaskableSize - inner) / 2;
  const std::vector<std::uint8_t> icon = twig::RasterizeIcon(lines, inner);
  std::vector<std::uint8_t> out;
  out.reserve(static_cast<std::size_t>(kMaskableSize) * kMaskableSize * 4);
  for (int y = 0; y < kMaskableSize; ++y) {
    for (int x = 0; x < kMaskableSize; ++x) {
      const bool inside = x >= offset && x < offset + inner && y >= offset && y < offset + inner;
      const std::size_t at =
          inside ? (static_cast<std::size_t>(y - offset) * inner + (x - offset)) * 4 : 0;
      const int alpha = inside ? icon[at + 3] : 0;
      for (int channel = 0; channel < 3; ++channel) {
        const int over = inside ? icon[at + channel] : 0;
        out.push_back(static_cast<std::uint8_t>(
            (over * alpha + twig::kIconBackground * (255 - alpha) + 127) / 255));
      }
      out.push_back(255);
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make_icon FOLDER\n", stderr);
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    const std::vector<twig::IconLine> lines = twig::IconLines();
    twig::WriteWholeFile(folder / "icon.svg", twig::IconSvg(lines), "SVG file");
    for (const int size : {192, 512}) {
      WritePixels(folder / ("icon-" + std::to_string(size) + ".rgba"),
                  twig::RasterizeIcon(lines, size));
    }
    WritePixels(folder / "icon-maskable-512.rgba", MaskableIcon(lines));
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_icon: %s\n", error.what());
    return 1;
  }
}
