/*
 * Writes a known grey picture with WritePng at several scales, then reads the file back in two
 * ways: libpng decodes the pixels, and a plain byte search finds the pHYs chunk. A failed write
 * must throw an error that names the path, and must not remove a folder or device that stands
 * there. Each test works in its own folder, made before it and removed after it.
 */
#include "formats/png_file.hpp"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>

namespace twig {
namespace {

struct DecodedPng {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> grey;
};

// Returns an empty 0 x 0 picture if the header cannot be read, so callers must compare the size
// before they index the pixels.
DecodedPng ReadGreyPng(const std::filesystem::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
    ADD_FAILURE() << image.message;
    return {};
  }
  EXPECT_EQ(image.format, PNG_FORMAT_GRAY);
  // PNG_IMAGE_SIZE and the final read both go by this format, so it is set before the buffer is
  // sized: one byte a pixel.
  image.format = PNG_FORMAT_GRAY;
  DecodedPng decoded{static_cast<int>(image.width), static_cast<int>(image.height),
                     std::vector<std::uint8_t>(PNG_IMAGE_SIZE(image))};
  if (png_image_finish_read(&image, nullptr, decoded.grey.data(), 0, nullptr) == 0) {
    ADD_FAILURE() << image.message;
  }
  return decoded;
}

struct PhysicalPixel {
  std::uint32_t x_per_unit;
  std::uint32_t y_per_unit;
  int unit;

  friend bool operator==(const PhysicalPixel&, const PhysicalPixel&) = default;
};

std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    // Where char is signed, a byte of 0x80 or more would be sign-extended without the cast and set
    // the higher bits of the result.
    value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
  }
  return value;
}

// Read from the chunk's bytes, so that the test does not share the writer's view of libpng.
std::optional<PhysicalPixel> ReadPhys(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), {}};
  const std::size_t type = bytes.find("pHYs");
  if (type == std::string::npos) {
    return std::nullopt;
  }
  // The length stands in the four bytes before the type; 9 is two four-byte numbers and the unit
  // byte, found at 4, 8 and 12 past the start of the type.
  EXPECT_EQ(BigEndian(bytes, type - 4), 9u) << "chunk length";
  return PhysicalPixel{BigEndian(bytes, type + 4), BigEndian(bytes, type + 8),
                       static_cast<std::uint8_t>(bytes[type + 12])};
}

// Every pixel a different level from its neighbours, so that a wrong scale direction shows.
ScreenImage Pattern() {
  ScreenImage image;
  image.grey.resize(640 * 200);
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 640; ++x) {
      // The cast keeps the sum modulo 256: a step right adds 7 and a step down adds 13, so (639,
      // 199) gives 7060, stored as 148.
      image.grey[y * 640 + x] = static_cast<std::uint8_t>(x * 7 + y * 13);
    }
  }
  return image;
}

class PngFileTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(dir_); }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  const std::filesystem::path dir_ =
      std::filesystem::path(::testing::TempDir()) /
      ("twiglings-png-" +
       std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
       std::to_string(::getpid()));
};

void ExpectRefusal(const std::filesystem::path& path, const ScreenImage& image,
                   const PngOptions& options) {
  try {
    WritePng(path, image, options);
    ADD_FAILURE() << "no error for " << path;
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
  }
}

struct ScaleCase {
  PngOptions options;
  int width;
  int height;
  std::optional<PhysicalPixel> phys;
};

// At scale 1 x 2 a stored pixel is half as tall, so 12 : 5 becomes 6 : 5; at 3 x 1 it is a third
// as wide, which gives 36 : 5.
TEST_F(PngFileTest, RepeatsEachPixelAndRecordsTheStoredPixelsShape) {
  // A display pixel is 2.4 times taller than wide; pHYs gives pixels per unit, so x : y is the
  // stored pixel's height : width.
  const ScaleCase cases[] = {
      {{}, 640, 200, PhysicalPixel{12, 5, PNG_RESOLUTION_UNKNOWN}},
      {{.scale_x = 2, .scale_y = 2}, 1280, 400, PhysicalPixel{12, 5, PNG_RESOLUTION_UNKNOWN}},
      {{.scale_x = 1, .scale_y = 2}, 640, 400, PhysicalPixel{6, 5, PNG_RESOLUTION_UNKNOWN}},
      {{.scale_x = 3, .scale_y = 1}, 1920, 200, PhysicalPixel{36, 5, PNG_RESOLUTION_UNKNOWN}},
      {{.scale_x = 1, .scale_y = 1, .physical_aspect = false}, 640, 200, std::nullopt},
      {SquarePixels(), 1280, 1000, std::nullopt},
  };
  const ScreenImage image = Pattern();
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.options.scale_x) + " x " + std::to_string(c.options.scale_y));
    const auto path = dir_ / "screen.png";
    WritePng(path, image, c.options);

    const DecodedPng decoded = ReadGreyPng(path);
    ASSERT_EQ(decoded.width, c.width);
    ASSERT_EQ(decoded.height, c.height);
    // Counted and checked once, since a wrong scale could otherwise report up to 1280 x 1000
    // failures.
    int wrong = 0;
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        // Integer division maps a stored pixel back to its source: at scale 2 x 5, (3, 9) comes
        // from column 1 of row 1, both counted from 0.
        wrong += decoded.grey[y * c.width + x] !=
                 image.grey[(y / c.options.scale_y) * 640 + x / c.options.scale_x];
      }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(ReadPhys(path), c.phys);
  }
}

TEST_F(PngFileTest, NamesTheFileItCannotOpenAndRemovesNoDirectory) {
  const ScreenImage image = Pattern();
  ExpectRefusal(dir_ / "missing" / "screen.png", image, {});
  // The folder is empty here, so a cleanup that called remove on the path after the failed open
  // would delete it.
  ExpectRefusal(dir_, image, {});
  EXPECT_TRUE(std::filesystem::is_directory(dir_));
}

TEST_F(PngFileTest, ReportsAWriteErrorFromLibpngAndKeepsTheDevice) {
  const std::filesystem::path full = "/dev/full";
  if (!std::filesystem::exists(full)) {
    GTEST_SKIP() << "no " << full;
  }
  // /dev/full can be opened and fails only when data is written, so this error arises later than
  // those of a bad path.
  ExpectRefusal(full, Pattern(), SquarePixels());
  EXPECT_TRUE(std::filesystem::exists(full));
}

}  // namespace
}  // namespace twig
