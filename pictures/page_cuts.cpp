/*
 * Splits a tall bitmap between rows into pages and derives a numbered file name for each; a single
 * page keeps the picture and the name unchanged.
 */
#include "pictures/page_cuts.hpp"

#include <algorithm>
#include <cstring>
#include <string>

namespace twig {

std::vector<Bitmap> PagesOf(const Bitmap& picture, int row_pitch, int scale_y) {
  // With a row_pitch of 100 and a scale_y of 2, 16384 / 200 gives 81 rows, so 8100 unscaled lines
  // a page. At least one row is taken, since a step of 0 would keep the loop below from ending.
  const int rows_per_page = std::max(1, kTallestPage / (row_pitch * scale_y)) * row_pitch;
  if (picture.Height() * scale_y <= kTallestPage) {
    return {picture};
  }
  const auto bytes_per_row = static_cast<std::size_t>((picture.Width() + 7) / 8);
  std::vector<Bitmap> pages;
  for (int top = 0; top < picture.Height(); top += rows_per_page) {
    const int height = std::min(rows_per_page, picture.Height() - top);
    std::vector<std::uint8_t> bits(bytes_per_row * static_cast<std::size_t>(height));
    // One copy fills the whole page, which relies on the picture's lines lying one after another
    // in memory, each padded to whole bytes.
    std::memcpy(bits.data(), picture.Row(top), bits.size());
    pages.emplace_back(picture.Width(), height, std::move(bits));
  }
  return pages;
}

std::vector<std::filesystem::path> PageNames(const std::filesystem::path& output,
                                             std::size_t pages) {
  if (pages == 1) {
    return {output};
  }
  std::vector<std::filesystem::path> names;
  for (std::size_t page = 1; page <= pages; ++page) {
    std::filesystem::path name = output;
    name.replace_filename(output.stem().string() + "-" + std::to_string(page) +
                          output.extension().string());
    names.push_back(name);
  }
  return names;
}

}  // namespace twig
