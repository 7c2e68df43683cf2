/*
 * Reads a PBM or PNG picture into a two-colour Bitmap. ReadPicture looks at the start of the file
 * to choose a reader, which opens the path again and reads from the beginning. Both readers hold
 * the sides to 1 to 16384 before they make room for pixels, and each failure leaves through Refuse
 * as a PictureReadError naming the file.
 */
#include "formats/picture_file.hpp"

#include <png.h>

#include <cctype>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "formats/quoted_input.hpp"

namespace twig {

namespace {

constexpr int kLargestSide = 16384;
constexpr int kLightest = 255;

[[noreturn]] void Refuse(const std::filesystem::path& path, const std::string& problem) {
  throw PictureReadError(QuotedPath(path) + ": " + problem);
}

bool SideFits(long long side) { return side >= 1 && side <= kLargestSide; }

// "P4", the width and height with blanks (and # comments) between, one blank, the packed rows.
Bitmap ReadPbm(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Refuse(path, "cannot be read");
  }
  const std::string text{std::istreambuf_iterator<char>(file), {}};
  std::size_t at = 0;
  // A comment is skipped up to its line break, which the next round takes as a blank; without one
  // it runs to the end of the text.
  const auto skip_blanks = [&] {
    while (at < text.size() &&
           (std::isspace(static_cast<unsigned char>(text[at])) != 0 || text[at] == '#')) {
      if (text[at] == '#') {
        at = text.find('\n', at);
        at = at == std::string::npos ? text.size() : at;
      } else {
        ++at;
      }
    }
  };
  // Gives -1 when no digit follows, which SideFits refuses. Reading stops once the value passes
  // 16384, so a long row of digits cannot overflow: 99999999 ends as 99999.
  const auto number = [&] {
    skip_blanks();
    long long value = 0;
    const std::size_t first = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && value <= kLargestSide) {
      value = value * 10 + (text[at++] - '0');
    }
    return at == first ? -1 : value;
  };
  if (text.rfind("P4", 0) != 0) {
    Refuse(path, "is no binary PBM picture");
  }
  at = 2;
  const long long width = number();
  const long long height = number();
  if (!SideFits(width) || !SideFits(height) || at >= text.size()) {
    Refuse(path, "has no usable size");
  }
  // Only one byte is skipped, because a pixel byte may look like a blank.
  ++at;
  // Each row fills whole bytes: 10 pixels take 2. Bytes beyond the last row are ignored.
  const std::size_t bytes = static_cast<std::size_t>((width + 7) / 8) * height;
  if (text.size() - at < bytes) {
    Refuse(path, "is cut short");
  }
  return {static_cast<int>(width), static_cast<int>(height),
          std::vector<std::uint8_t>(text.begin() + static_cast<std::ptrdiff_t>(at),
                                    text.begin() + static_cast<std::ptrdiff_t>(at + bytes))};
}

Bitmap ReadPng(const std::filesystem::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
    Refuse(path, std::string("is no PNG picture that can be read (") + image.message + ")");
  }
  if (!SideFits(image.width) || !SideFits(image.height)) {
    // png_image_finish_read frees the image itself, but this way out never reaches it.
    png_image_free(&image);
    Refuse(path, "has no usable size");
  }
  // Has libpng convert whatever the file holds to one grey byte per pixel.
  image.format = PNG_FORMAT_GRAY;
  std::vector<png_byte> grey(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, grey.data(), 0, nullptr) == 0) {
    Refuse(path, std::string("cannot be read (") + image.message + ")");
  }
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      // 255 / 2 is 127, so grey 128 and up is lit.
      if (grey[static_cast<std::size_t>(y) * bitmap.Width() + x] > kLightest / 2) {
        bitmap.Light(x, y);
      }
    }
  }
  return bitmap;
}

}  // namespace

Bitmap ReadPicture(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  char magic[2] = {};
  if (!file.read(magic, 2)) {
    Refuse(path, "cannot be read");
  }
  // A PNG starts with the byte 0x89, so a P rules it out. Files of other kinds go to ReadPng,
  // where libpng refuses them.
  return magic[0] == 'P' ? ReadPbm(path) : ReadPng(path);
}

}  // namespace twig
