/*
 * Writes the screen as a binary PBM: a P4 header with the size, then the packed pixels, put on
 * disk through WriteWholeFile.
 */
#include "formats/pbm_file.hpp"

#include <vector>

#include "formats/screen_image.hpp"
#include "formats/whole_file.hpp"

namespace twig {

std::string PbmText(const Screen& screen) {
  const std::vector<std::uint8_t> packed = PackedPixelsOn(screen);
  std::string text =
      "P4\n" + std::to_string(Screen::kWidth) + " " + std::to_string(Screen::kHeight) + "\n";
  text.append(packed.begin(), packed.end());
  return text;
}

void WritePbm(const std::filesystem::path& path, const Screen& screen) {
  WriteWholeFile(path, PbmText(screen), "PBM file");
}

}  // namespace twig
