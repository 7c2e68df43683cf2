#include "formats/write_error.hpp"

#include <cstring>

namespace twig {

WriteError CannotWrite(std::string_view what, const std::filesystem::path& path, int error_number) {
  return WriteError("cannot write " + std::string(what) + " '" + path.string() +
                    "': " + std::strerror(error_number));
}

}  // namespace twig
