// Draws the program's icon with its own drawing code: PNGs for the icon theme's sizes, an SVG,
// and the pixels the window shows as its icon.
//
// Usage: make_icon FOLDER
//   writes FOLDER/NxN/twiglings.png, FOLDER/scalable/twiglings.svg and FOLDER/window_icon.inc

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "formats/whole_file.hpp"
#include "icon_files.hpp"
#include "icon_raster.hpp"
#include "icon_svg.hpp"

namespace {

constexpr int kThemeSizes[] = {16, 24, 32, 48, 64, 128, 256};  // as the build installs them
constexpr int kWindowIconSize = 64;

void MakeIcon(const std::filesystem::path& folder) {
  const std::vector<twig::IconLine> lines = twig::IconLines();
  for (const int size : kThemeSizes) {
    const std::filesystem::path theme_folder =
        folder / (std::to_string(size) + "x" + std::to_string(size));
    std::filesystem::create_directories(theme_folder);
    twig::WriteIconPng(theme_folder / "twiglings.png", twig::RasterizeIcon(lines, size), size);
  }
  std::filesystem::create_directories(folder / "scalable");
  twig::WriteWholeFile(folder / "scalable" / "twiglings.svg", twig::IconSvg(lines), "SVG file");
  twig::WriteWholeFile(folder / "window_icon.inc",
                       twig::IconPixelsSource(twig::RasterizeIcon(lines, kWindowIconSize)),
                       "icon source");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make_icon FOLDER\n", stderr);
    return 2;
  }
  try {
    MakeIcon(argv[1]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_icon: %s\n", error.what());
    return 1;
  }
  return 0;
}
