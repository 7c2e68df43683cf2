/*
 * Checks the line of text that keeps a window's position, size and a final 0 or 1 flag between
 * runs. Two tests work on strings alone, reading and writing that line. The third loads and saves
 * through the settings path, which it moves to a scratch folder by setting XDG_CONFIG_HOME, and
 * puts the variable back afterwards because the whole process shares it.
 */
#if TWIGLINGS_HAS_WINDOW

#include "platform/sdl/window_geometry.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "support/scratch_folder.hpp"

namespace twig {
namespace {

TEST(SdlWindowGeometryTest, ReadsOnlyALineOfFiveNumbersWithAUsableSize) {
  struct Case {
    std::string_view text;
    std::optional<WindowGeometry> geometry;
  };
  // Position may be negative, but fields are split by exactly one space. For the first overflow
  // row, 2147483600 plus half of 1280 is 2147484240, above the 32-bit limit of 2147483647.
  const Case cases[] = {
      {"160 100 1280 1000 0\n", WindowGeometry{160, 100, 1280, 1000, false}},
      {"-1920 0 1366 768 1", WindowGeometry{-1920, 0, 1366, 768, true}},  // a display to the left
      {"160 100 1280 1000\n", std::nullopt},
      {"160 100 1280 1000 0 7\n", std::nullopt},
      {"160 100 1280 1000 2\n", std::nullopt},
      {"160 100 639 1000 0\n", std::nullopt},  // narrower than the screen
      {"160 100 1280 40000 0\n", std::nullopt},
      {"160  100 1280 1000 0\n", std::nullopt},
      {"160 100 1280 1000 0\r\n", WindowGeometry{160, 100, 1280, 1000, false}},  // CRLF
      {"160 100 1280 1000 0\n\n", WindowGeometry{160, 100, 1280, 1000, false}},  // a blank line
      {"2147483600 100 1280 1000 0\n", std::nullopt},  // beyond any display: its centre overflows
      {"160 -2147483600 1280 1000 0\n", std::nullopt},
      {"x=160 y=100\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseWindowGeometry(c.text), c.geometry) << c.text;
  }
}

TEST(SdlWindowGeometryTest, WritesWhatItReads) {
  const WindowGeometry geometry{-5, 30, 1024, 768, true};
  EXPECT_EQ(WindowGeometryText(geometry), "-5 30 1024 768 1\n");
  EXPECT_EQ(ParseWindowGeometry(WindowGeometryText(geometry)), geometry);
}

// A FIFO or a device in the settings file's place would hold the window up at start and at exit.
TEST(SdlWindowGeometryTest, SettingsThatAreNoRegularFileAreNeitherReadNorWritten) {
  const testing::ScratchFolder folder;
  std::filesystem::create_directories(folder / "twiglings");
  // Opening a FIFO to read normally blocks until a writer comes, so a plain open would hang here.
  ASSERT_EQ(::mkfifo((folder / "twiglings" / "window").c_str(), 0600), 0);
  const char* before = std::getenv("XDG_CONFIG_HOME");
  // Copied because setenv may invalidate the pointer from getenv.
  const std::string kept = before != nullptr ? before : "";
  ::setenv("XDG_CONFIG_HOME", folder.Path().c_str(), 1);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(LoadWindowGeometry(), std::nullopt);
  SaveWindowGeometry({160, 100, 1280, 1000, false});
  const std::string said = ::testing::internal::GetCapturedStderr();
  // An unset variable and an empty one both leave kept empty, so the pointer's null test tells
  // them apart.
  if (before != nullptr) {
    ::setenv("XDG_CONFIG_HOME", kept.c_str(), 1);
  } else {
    ::unsetenv("XDG_CONFIG_HOME");
  }
  // One line is expected for the refused load and one for the refused save.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
  EXPECT_NE(said.find("not a regular file"), std::string::npos) << said;
  // Saving must not put a regular file in the FIFO's place either.
  EXPECT_TRUE(std::filesystem::is_fifo(folder / "twiglings" / "window"));
}

}  // namespace
}  // namespace twig

#endif
