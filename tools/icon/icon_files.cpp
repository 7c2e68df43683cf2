#include "icon_files.hpp"

#include <png.h>

#include <cstdio>
#include <stdexcept>

#include "icon_raster.hpp"

namespace twig {

namespace {

constexpr int kSvgSide = 256;

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value * kSvgSide);
  return text;
}

}  // namespace

void WriteIconPng(const std::filesystem::path& path, const std::vector<std::uint8_t>& rgba,
                  int size) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(size);
  image.height = static_cast<png_uint_32>(size);
  image.format = PNG_FORMAT_RGBA;
  if (png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) == 0) {
    throw std::runtime_error("cannot write " + path.string() + ": " + image.message);
  }
}

std::string IconSvg(const std::vector<IconLine>& lines) {
  const std::string side = std::to_string(kSvgSide);
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + side + "\" height=\"" +
                    side + "\" viewBox=\"0 0 " + side + " " + side + "\">\n";
  svg += "<rect width=\"" + side + "\" height=\"" + side + "\" rx=\"" + Number(0.18) +
         "\" fill=\"#181818\"/>\n";
  svg += "<g stroke=\"#f2f2f2\" stroke-width=\"" + Number(LineWidth(kSvgSide)) +
         "\" stroke-linecap=\"round\">\n";
  for (const IconLine& line : lines) {
    svg += "<line x1=\"" + Number(line.x1) + "\" y1=\"" + Number(line.y1) + "\" x2=\"" +
           Number(line.x2) + "\" y2=\"" + Number(line.y2) + "\"/>\n";
  }
  return svg + "</g>\n</svg>\n";
}

std::string IconPixelsSource(const std::vector<std::uint8_t>& rgba) {
  std::string source;
  char value[16];
  for (std::size_t at = 0; at < rgba.size(); at += 4) {
    std::snprintf(value, sizeof value, "0x%02X%02X%02X%02Xu,%c", rgba[at + 3], rgba[at],
                  rgba[at + 1], rgba[at + 2], (at / 4) % 8 == 7 ? '\n' : ' ');
    source += value;
  }
  return source;
}

}  // namespace twig
