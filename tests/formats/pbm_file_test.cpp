/*
 * Checks that a screen turns into a binary PBM: a fixed header, then 200 rows of 80 bytes with one
 * bit for each pixel. The graphics and text tests look at the bytes in memory, and the file test
 * then compares what was written with that same text.
 */
#include "formats/pbm_file.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "console/font8x8.hpp"

namespace twig {
namespace {

const std::string kHeader = "P4\n640 200\n";

// The cast keeps bytes from 0x80 up positive where char is signed, so that they compare equal to
// the font's bytes.
std::uint8_t PixelByte(const std::string& pbm, int x_byte, int y) {
  return static_cast<std::uint8_t>(pbm[kHeader.size() + y * 80 + x_byte]);
}

TEST(PbmFileTest, GraphicsScreenBytesAreItsBitmap) {
  Screen screen;
  screen.SetMode(ScreenMode::Graphics);
  screen.SetPixel(0, 0, true);
  screen.SetPixel(9, 0, true);
  screen.SetPixel(639, 199, true);

  const std::string pbm = PbmText(screen);
  ASSERT_EQ(pbm.size(), kHeader.size() + 80 * 200);
  EXPECT_EQ(pbm.substr(0, kHeader.size()), kHeader);
  std::string expected_pixels(80 * 200, '\0');
  // Pixel x lies in byte x / 8 under the mask 0x80 >> (x % 8), so x = 9 sets 0x40 in byte 1 and x
  // = 639 sets the lowest bit of its row's last byte.
  expected_pixels[0] = '\x80';
  expected_pixels[1] = '\x40';
  expected_pixels.back() = '\x01';
  EXPECT_EQ(pbm.substr(kHeader.size()), expected_pixels);
}

TEST(PbmFileTest, TextScreenBytesAreItsGlyphs) {
  Screen screen;
  screen.WriteCell(25, 1, 'W');
  const std::string pbm = PbmText(screen);
  for (int line = 0; line < 8; ++line) {
    EXPECT_EQ(PixelByte(pbm, 0, 192 + line), kFont8x8['W'][line]);
  }
}

TEST(PbmFileTest, WritesTheTextToTheFileAndNamesAFileItCannotWrite) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("twiglings-pbm-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  Screen screen;
  screen.SetMode(ScreenMode::Graphics);
  screen.SetPixel(100, 100, true);

  WritePbm(dir / "screen.pbm", screen);
  std::ifstream file(dir / "screen.pbm", std::ios::binary);
  const std::string written{std::istreambuf_iterator<char>(file), {}};
  EXPECT_EQ(written, PbmText(screen));

  // The parent directory does not exist, so the file cannot be opened, and the error must carry
  // the full path.
  const auto missing = dir / "missing" / "screen.pbm";
  try {
    WritePbm(missing, screen);
    ADD_FAILURE() << "no error for " << missing;
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find(missing.string()), std::string::npos) << error.what();
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace twig
