#include "formats/trace_writer.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "formats/pbm_file.hpp"

namespace twig {
namespace {

std::string Contents(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

std::string Padded(const std::string& utf8, int characters) {
  return utf8 + std::string(80 - characters, ' ') + "\n";
}

std::string BlankRows(int rows) {
  std::string text;
  for (int row = 0; row < rows; ++row) {
    text += Padded("", 0);
  }
  return text;
}

class TraceWriterTest : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove_all(dir_); }

  const std::filesystem::path dir_ =
      std::filesystem::path(::testing::TempDir()) /
      ("twiglings-trace-" +
       std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
       std::to_string(::getpid()));
};

TEST_F(TraceWriterTest, WritesNumberedTextAndAPbmForTheGraphicsScreenOnly) {
  const auto trace_dir = dir_ / "nested" / "trace";
  TraceWriter trace(trace_dir);

  Screen screen;
  const std::uint8_t frame[] = {0xC9, 0xCD, 0xBB};
  for (int column = 1; column <= 3; ++column) {
    screen.WriteCell(1, column, frame[column - 1]);
  }
  screen.WriteCell(2, 1, 'H');
  screen.WriteCell(2, 80, 0x82);
  screen.WriteCell(25, 1, 0);
  screen.WriteCell(25, 2, 1);
  screen.SetCursor({3, 81});
  trace.Write(screen);

  screen.SetMode(ScreenMode::Graphics);
  screen.SetPixel(5, 5, true);
  screen.WriteCell(1, 1, '{');
  trace.Write(screen);

  EXPECT_EQ(Contents(trace_dir / "0001.txt"),
            "mode: text\ncursor: 3 81\n" + Padded("\u2554\u2550\u2557", 3) + "H" +
                std::string(78, ' ') + "\u00e9\n" + BlankRows(22) + Padded(" \u263a", 2));
  EXPECT_FALSE(std::filesystem::exists(trace_dir / "0001.pbm"));
  EXPECT_EQ(Contents(trace_dir / "0002.txt"),
            "mode: graphics\ncursor: 1 1\n" + Padded("{", 1) + BlankRows(24));
  EXPECT_EQ(Contents(trace_dir / "0002.pbm"), PbmText(screen));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(trace_dir), {}), 3);
}

void ExpectRefused(const std::filesystem::path& dir) {
  try {
    TraceWriter trace(dir);
    ADD_FAILURE() << "no error for " << dir;
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find(dir.string()), std::string::npos) << error.what();
  }
}

TEST_F(TraceWriterTest, RefusesADirectoryItCannotCreate) {
  std::filesystem::create_directories(dir_);
  std::ofstream(dir_ / "file") << "in the way";
  ExpectRefused(dir_ / "file");
  ExpectRefused(dir_ / "file" / "trace");
}

TEST_F(TraceWriterTest, RefusesADirectoryItCannotWriteInto) {
  if (::geteuid() == 0) {
    GTEST_SKIP() << "permissions do not bind the superuser";
  }
  std::filesystem::create_directories(dir_);
  std::filesystem::permissions(
      dir_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  ExpectRefused(dir_);
  std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace twig
