// Writes the page's icon: the program's own icon, drawn by its drawing code, as an SVG. The page's
// build runs it under node.
//   make_icon ICON.svg

#include <cstdio>
#include <exception>

#include "formats/whole_file.hpp"
#include "icon_lines.hpp"
#include "icon_svg.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make_icon ICON.svg\n", stderr);
    return 2;
  }
  try {
    twig::WriteWholeFile(argv[1], twig::IconSvg(twig::IconLines()), "SVG file");
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_icon: %s\n", error.what());
    return 1;
  }
}
