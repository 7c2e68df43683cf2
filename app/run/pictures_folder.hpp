#pragma once

#include <filesystem>

namespace twig {

// Where F12 saves unless --screenshot-dir says: a Twiglings folder in the user's pictures folder,
// as xdg-user-dirs names it (XDG_PICTURES_DIR in $XDG_CONFIG_HOME/user-dirs.dirs), else
// ~/Pictures. Started from a menu the current folder is the home folder, no place for pictures.
// The current folder only when no home is known.
std::filesystem::path DefaultScreenshotFolder();

}  // namespace twig
