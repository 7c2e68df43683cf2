#pragma once

#include <filesystem>

#include "formats/bitmap.hpp"
#include "formats/png_file.hpp"
#include "pictures/page_cuts.hpp"

namespace twig {

// Writes the picture as PNG pages; "-", a device or a FIFO takes it as one. Throws
// std::runtime_error naming a file that cannot be written.
void WritePngPages(const std::filesystem::path& output, const Bitmap& picture, int row_pitch,
                   const PngOptions& options);

}  // namespace twig
