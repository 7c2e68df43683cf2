/*
 * Encodes pictures as PNG in memory with libpng, then hands the finished bytes to WriteWholeFile.
 * Each public function describes its picture in a PngLayout and a table of row pointers, which
 * pass through WriteFile and Encoded to Encode. The rows point into pixel buffers owned by the
 * public function or its caller, so these must stay unchanged until the write returns. On a libpng
 * error OnPngError stores the message and jumps back into Encode, which returns false, and Encoded
 * throws.
 */
#include "formats/png_file.hpp"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "formats/display_pixel_shape.hpp"
#include "formats/quoted_input.hpp"
#include "formats/whole_file.hpp"

namespace twig {

namespace {

struct PixelsPerUnit {
  png_uint_32 x;
  png_uint_32 y;
};

// A stored pixel is 1/scale_x of an original pixel wide and 1/scale_y of one tall; pHYs gives
// pixels per unit, the inverse of a pixel's size.
PixelsPerUnit StoredPixelDensity(const PngOptions& options) {
  // Unscaled this gives 12 : 5, at 2 × 5 it gives 24 : 25, and at 5 × 12 it gives 60 : 60, reduced
  // to 1 : 1.
  const int x = DisplayPixelShape::kHeightParts * options.scale_x;
  const int y = DisplayPixelShape::kWidthParts * options.scale_y;
  const int common = std::gcd(x, y);
  return {static_cast<png_uint_32>(x / common), static_cast<png_uint_32>(y / common)};
}

std::vector<std::uint8_t> Scaled(const ScreenImage& image, const PngOptions& options) {
  const int width = ScreenImage::kWidth * options.scale_x;
  std::vector<std::uint8_t> scaled;
  scaled.reserve(static_cast<std::size_t>(width) * ScreenImage::kHeight * options.scale_y);
  std::vector<std::uint8_t> row(width);
  for (int y = 0; y < ScreenImage::kHeight; ++y) {
    for (int x = 0; x < width; ++x) {
      // At scale_x 2, stored columns 6 and 7 both take original column 3.
      row[x] = image.grey[y * ScreenImage::kWidth + x / options.scale_x];
    }
    for (int copy = 0; copy < options.scale_y; ++copy) {
      scaled.insert(scaled.end(), row.begin(), row.end());
    }
  }
  return scaled;
}

// A plain buffer in Encoded's frame, so the message outlasts the jump out of libpng.
struct PngError {
  char message[256] = "";
};

// libpng does not allow an error handler to return, hence the jump to the setjmp in Encode.
// Messages longer than the buffer are cut.
[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
  auto* error = static_cast<PngError*>(png_get_error_ptr(png));
  std::snprintf(error->message, sizeof error->message, "%s", message);
  png_longjmp(png, 1);
}

// Stands in for libpng's default handler, which prints warnings on stderr.
void OnPngWarning(png_structp /*png*/, png_const_charp /*message*/) {}

// The io pointer is the string that Encode gives to png_set_write_fn.
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))
      ->append(reinterpret_cast<const char*>(data), length);
}

struct PngLayout {
  png_uint_32 width;
  png_uint_32 height;
  int bit_depth;  // 8 for grey levels, 1 for lit and dark
  bool physical_aspect;
  PixelsPerUnit density;
};

// libpng leaves this frame by longjmp on an error, so nothing in it may need a destructor, and
// nothing set after setjmp is read after the jump.
bool Encode(png_structp png, png_infop info, std::string* bytes, const PngLayout& layout,
            png_bytepp rows) {
  // Returns 0 when first called and a nonzero value when OnPngError jumps back here.
  if (setjmp(png_jmpbuf(png))) {
    return false;
  }
  png_set_write_fn(png, bytes, AppendBytes, nullptr);
  png_set_IHDR(png, info, layout.width, layout.height, layout.bit_depth, PNG_COLOR_TYPE_GRAY,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (layout.physical_aspect) {
    // An unknown unit makes the two numbers a ratio only, not a real size. It has to be set before
    // png_write_info, which writes the chunk.
    png_set_pHYs(png, info, layout.density.x, layout.density.y, PNG_RESOLUTION_UNKNOWN);
  }
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, info);
  return true;
}

// Owns the two libpng structures and frees them together; a copy would free them twice.
class PngWriter {
 public:
  // libpng keeps the address of error, so error must outlive the writer. png_ is declared before
  // info_ because info_ is made from it.
  explicit PngWriter(PngError& error)
      : png_(png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, OnPngError, OnPngWarning)),
        info_(png_ ? png_create_info_struct(png_) : nullptr) {}
  PngWriter(const PngWriter&) = delete;
  PngWriter& operator=(const PngWriter&) = delete;
  ~PngWriter() { png_destroy_write_struct(&png_, &info_); }

  // info_ stays null when either structure could not be made, so this one test covers both.
  bool Ready() const { return info_ != nullptr; }
  png_structp Png() const { return png_; }
  png_infop Info() const { return info_; }

 private:
  png_structp png_;
  png_infop info_;
};

std::runtime_error WriteFailure(const std::filesystem::path& path, const std::string& why) {
  return std::runtime_error("cannot write PNG file " + QuotedPath(path) + ": " + why);
}

// The whole file in memory, so that it reaches the disk in one piece or not at all.
std::string Encoded(const std::filesystem::path& path, const PngLayout& layout,
                    std::vector<png_bytep>& rows) {
  PngError error;
  PngWriter writer(error);
  if (!writer.Ready()) {
    throw WriteFailure(path, "out of memory");
  }
  std::string bytes;
  // The objects with destructors live in this frame rather than in Encode's, so the jump passes
  // none of them and the throw below unwinds them as usual.
  if (!Encode(writer.Png(), writer.Info(), &bytes, layout, rows.data())) {
    throw WriteFailure(path, error.message);
  }
  return bytes;
}

void WriteFile(const std::filesystem::path& path, const PngLayout& layout,
               std::vector<png_bytep>& rows) {
  WriteWholeFile(path, Encoded(path, layout, rows), "PNG file");
}

// Called before any size is worked out, since the scale factors are later used as divisors.
void CheckScale(const std::filesystem::path& path, const PngOptions& options) {
  if (options.scale_x < 1 || options.scale_y < 1) {
    throw WriteFailure(path, "scale factors must be at least 1");
  }
}

}  // namespace

void WritePng(const std::filesystem::path& path, const ScreenImage& image,
              const PngOptions& options) {
  CheckScale(path, options);
  std::vector<std::uint8_t> pixels = Scaled(image, options);
  const PngLayout layout{static_cast<png_uint_32>(ScreenImage::kWidth * options.scale_x),
                         static_cast<png_uint_32>(ScreenImage::kHeight * options.scale_y), 8,
                         options.physical_aspect, StoredPixelDensity(options)};
  std::vector<png_bytep> rows(layout.height);
  for (png_uint_32 y = 0; y < layout.height; ++y) {
    rows[y] = pixels.data() + static_cast<std::size_t>(y) * layout.width;
  }
  WriteFile(path, layout, rows);
}

void WritePng(const std::filesystem::path& path, const Bitmap& bitmap, const PngOptions& options) {
  CheckScale(path, options);
  const PngLayout layout{static_cast<png_uint_32>(bitmap.Width() * options.scale_x),
                         static_cast<png_uint_32>(bitmap.Height() * options.scale_y), 1,
                         options.physical_aspect, StoredPixelDensity(options)};
  // Unscaled, libpng reads the picture's own rows; scaled, each row is widened once and given
  // scale_y times.
  const std::size_t bytes_per_row = (layout.width + 7) / 8;
  std::vector<std::uint8_t> widened;
  if (options.scale_x > 1) {
    // The new bytes are 0, which is dark, so the loop only has to set the lit pixels.
    widened.resize(bytes_per_row * static_cast<std::size_t>(bitmap.Height()));
    for (int y = 0; y < bitmap.Height(); ++y) {
      std::uint8_t* row = widened.data() + static_cast<std::size_t>(y) * bytes_per_row;
      for (int x = 0; x < static_cast<int>(layout.width); ++x) {
        if (bitmap.Pixel(x / options.scale_x, y)) {
          // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
          row[x / 8] = static_cast<std::uint8_t>(row[x / 8] | (0x80 >> (x % 8)));
        }
      }
    }
  }
  std::vector<png_bytep> rows(layout.height);
  for (png_uint_32 y = 0; y < layout.height; ++y) {
    // Repeating rows copies no pixels: at scale_y 5, the pointers of stored rows 0 to 4 all lead
    // to source row 0.
    const int source = static_cast<int>(y) / options.scale_y;
    // libpng's row type is not const, but writing only reads the rows, so casting const away
    // changes nothing in the bitmap.
    rows[y] = options.scale_x > 1
                  ? widened.data() + static_cast<std::size_t>(source) * bytes_per_row
                  : const_cast<png_bytep>(bitmap.Row(source));
  }
  WriteFile(path, layout, rows);
}

// grey must hold width × height bytes, row after row with no padding, as the row pointers are
// computed from the width alone.
void WriteGreyPng(const std::filesystem::path& path, int width, int height,
                  const std::vector<std::uint8_t>& grey) {
  // With physical_aspect false, Encode never reads the density, so {1, 1} only fills the field.
  const PngLayout layout{
      static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, false, {1, 1}};
  std::vector<png_bytep> rows(layout.height);
  for (png_uint_32 y = 0; y < layout.height; ++y) {
    rows[y] = const_cast<png_bytep>(grey.data() + static_cast<std::size_t>(y) * layout.width);
  }
  WriteFile(path, layout, rows);
}

}  // namespace twig
