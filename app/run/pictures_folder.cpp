#include "app/run/pictures_folder.hpp"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace twig {

namespace {

constexpr std::string_view kPicturesKey = "XDG_PICTURES_DIR=\"";

std::optional<std::filesystem::path> Setting(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr || *value == '\0') {
    return std::nullopt;
  }
  return std::filesystem::path(value);
}

// The line XDG_PICTURES_DIR="$HOME/Pictures" of user-dirs.dirs; a path that is not absolute
// after $HOME is the file's own mistake and is passed over.
std::optional<std::filesystem::path> NamedPicturesFolder(const std::filesystem::path& home) {
  const std::filesystem::path config = Setting("XDG_CONFIG_HOME").value_or(home / ".config");
  std::ifstream dirs(config / "user-dirs.dirs");
  std::string line;
  while (std::getline(dirs, line)) {
    if (!line.starts_with(kPicturesKey) || !line.ends_with('"')) {
      continue;
    }
    std::string value = line.substr(kPicturesKey.size(), line.size() - kPicturesKey.size() - 1);
    if (value.starts_with("$HOME")) {
      value = home.string() + value.substr(5);
    }
    const std::filesystem::path folder(value);
    // xdg-user-dirs writes the home folder itself when the user wants no pictures folder.
    if (folder.is_absolute() && folder != home && folder != home / "") {
      return folder;
    }
  }
  return std::nullopt;
}

}  // namespace

std::filesystem::path DefaultScreenshotFolder() {
  const std::optional<std::filesystem::path> home = Setting("HOME");
  if (!home) {
    return ".";
  }
  return NamedPicturesFolder(*home).value_or(*home / "Pictures") / "Twiglings";
}

}  // namespace twig
