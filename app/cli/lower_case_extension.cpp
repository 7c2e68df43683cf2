/*
 * Gives ".png" for "Shot.PNG" and an empty string for a name without an extension.
 */
#include "app/cli/lower_case_extension.hpp"

#include <algorithm>
#include <cctype>

namespace twig {

std::string LowerCaseExtension(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  // std::tolower is undefined for negative values, hence the unsigned char.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

}  // namespace twig
