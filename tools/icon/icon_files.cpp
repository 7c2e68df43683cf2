/*
 * Turns RGBA pixels held in memory, four bytes to a pixel, into a PNG file or into source text.
 */
#include "icon_files.hpp"

#include <png.h>

#include <cstdio>
#include <stdexcept>

namespace twig {

void WriteIconPng(const std::filesystem::path& path, const std::vector<std::uint8_t>& rgba,
                  int size) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(size);
  image.height = static_cast<png_uint_32>(size);
  image.format = PNG_FORMAT_RGBA;
  // The row stride of 0 means rows packed without padding, and a result of 0 is failure, with the
  // reason in image.message.
  if (png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) == 0) {
    throw std::runtime_error("cannot write " + path.string() + ": " + image.message);
  }
}

std::string IconPixelsSource(const std::vector<std::uint8_t>& rgba) {
  std::string source;
  char value[16];
  for (std::size_t at = 0; at < rgba.size(); at += 4) {
    // Alpha moves from last to first: bytes 18 18 18 FF become 0xFF181818u.
    std::snprintf(value, sizeof value, "0x%02X%02X%02X%02Xu,%c", rgba[at + 3], rgba[at],
                  rgba[at + 1], rgba[at + 2], (at / 4) % 8 == 7 ? '\n' : ' ');
    source += value;
  }
  return source;
}

}  // namespace twig
