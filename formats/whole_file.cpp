#include "formats/whole_file.hpp"

#include <fstream>
#include <stdexcept>
#include <string>

namespace twig {

void WriteWholeFile(const std::filesystem::path& path, std::string_view contents,
                    std::string_view what) {
  std::ofstream file(path, std::ios::binary);
  file.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  file.close();
  if (!file) {
    throw std::runtime_error("cannot write " + std::string(what) + " '" + path.string() + "'");
  }
}

}  // namespace twig
