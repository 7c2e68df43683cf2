/*
 * Writes a picture as one PNG per page, or whole when the output is a stream.
 */
#include "app/history/fossil_record_pages.hpp"

#include "app/files/output_file.hpp"

namespace twig {

void WritePngPages(const std::filesystem::path& output, const Bitmap& picture, int row_pitch,
                   const PngOptions& options) {
  if (IsStreamOutput(output)) {
    WritePng(output, picture, options);  // "-" or a pipe has no names for pages
    return;
  }
  const std::vector<Bitmap> pages = PagesOf(picture, row_pitch, options.scale_y);
  // The names depend on the page count, so cutting comes first.
  const std::vector<std::filesystem::path> names = PageNames(output, pages.size());
  for (std::size_t page = 0; page < pages.size(); ++page) {
    // If a page fails, the pages before it stay written.
    WritePng(names[page], pages[page], options);
  }
}

}  // namespace twig
