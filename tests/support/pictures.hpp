#pragma once

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/scratch_folder.hpp"

namespace twig::testing {

// A two-colour picture read back from a file the program wrote, one flag per pixel.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<bool> lit;

  bool Lit(int x, int y) const {
    return x >= 0 && x < width && y >= 0 && y < height && lit[y * width + x];
  }
};

inline Picture ReadPbm(const std::filesystem::path& path) {
  const std::string text = ReadFile(path);
  Picture picture;
  EXPECT_EQ(std::sscanf(text.c_str(), "P4 %d %d", &picture.width, &picture.height), 2);
  // "P4\nWIDTH HEIGHT\n" and the packed rows.
  const std::size_t header_end = text.find('\n', text.find('\n') + 1) + 1;
  const int bytes_per_row = (picture.width + 7) / 8;
  picture.lit.resize(static_cast<std::size_t>(picture.width) * picture.height);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const auto byte = static_cast<unsigned char>(text[header_end + y * bytes_per_row + x / 8]);
      picture.lit[y * picture.width + x] = (byte & (0x80 >> (x % 8))) != 0;
    }
  }
  return picture;
}

// Lit is white in the program's PNG pictures.
inline Picture ReadPng(const std::filesystem::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  Picture picture;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
    ADD_FAILURE() << "cannot read " << path << ": " << image.message;
    return picture;
  }
  image.format = PNG_FORMAT_GRAY;
  std::vector<png_byte> grey(PNG_IMAGE_SIZE(image));
  EXPECT_NE(png_image_finish_read(&image, nullptr, grey.data(), 0, nullptr), 0) << image.message;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.lit.resize(grey.size());
  for (std::size_t pixel = 0; pixel < grey.size(); ++pixel) {
    picture.lit[pixel] = grey[pixel] > 127;
  }
  return picture;
}

// The program itself, run in the folder with standard output and error kept there; returns its
// exit status.
inline int RunProgramIn(const ScratchFolder& folder, const std::string& arguments) {
  const std::string command = "cd '" + folder.Path().string() + "' && '" TWIGLINGS_BINARY "' " +
                              arguments + " </dev/null >stdout 2>stderr";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace twig::testing
