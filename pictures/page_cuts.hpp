#pragma once

#include <filesystem>
#include <vector>

#include "formats/bitmap.hpp"

namespace twig {

// Common viewers and image tools refuse PNG files taller than this.
inline constexpr int kTallestPage = 16384;

// The picture cut into pages of whole rows of `row_pitch` pixels, each at most kTallestPage tall
// once scaled; one page when it fits.
std::vector<Bitmap> PagesOf(const Bitmap& picture, int row_pitch, int scale_y);

// FILE.png for one page, FILE-1.png, FILE-2.png ... for more.
std::vector<std::filesystem::path> PageNames(const std::filesystem::path& output,
                                             std::size_t pages);

}  // namespace twig
