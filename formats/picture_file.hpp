#pragma once

#include <filesystem>
#include <stdexcept>

#include "formats/bitmap.hpp"

namespace twig {

// A picture that cannot be read; the message names the file and the problem.
class PictureReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A two-colour picture from a binary PBM (1 is lit) or a PNG (light is lit, as the program writes
// them), at the size it has. Throws PictureReadError.
Bitmap ReadPicture(const std::filesystem::path& path);

}  // namespace twig
