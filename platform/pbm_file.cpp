/*
 * Builds the whole binary PBM image in memory, then writes it out in one go.
 */
#include "platform/pbm_file.hpp"

#include <fstream>
#include <stdexcept>
#include <vector>

#include "platform/screen_image.hpp"

namespace twig {

std::string PbmText(const Screen& screen) {
  const std::vector<std::uint8_t> packed = PackedPixelsOn(screen);
  std::string text =
      "P4\n" + std::to_string(Screen::kWidth) + " " + std::to_string(Screen::kHeight) + "\n";
  // Pixel bytes may be zero, so they are appended by range.
  text.append(packed.begin(), packed.end());
  return text;
}

void WritePbm(const std::filesystem::path& path, const Screen& screen) {
  const std::string text = PbmText(screen);
  std::ofstream file(path, std::ios::binary);
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
  file.close();
  // Closing first flushes the buffer, so this one test catches a failed open, write or flush.
  if (!file) {
    throw std::runtime_error("cannot write PBM file '" + path.string() + "'");
  }
}

}  // namespace twig
