#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace twig {

// Where the window stood and how large it was when last closed, and whether it was full screen
// (then the place and size are those it comes back to). Kept between runs as one line of text:
// "X Y WIDTH HEIGHT FULL", FULL 0 or 1.
struct WindowGeometry {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool full_screen = false;

  friend bool operator==(const WindowGeometry&, const WindowGeometry&) = default;
};

// The geometry in the text, if it is one line of exactly that form with a size the window can
// take; nothing otherwise.
std::optional<WindowGeometry> ParseWindowGeometry(std::string_view text);
std::string WindowGeometryText(const WindowGeometry& geometry);

// The file in the user's configuration folder, $XDG_CONFIG_HOME/twiglings or else
// $HOME/.config/twiglings; nothing when neither variable is set.
std::optional<std::filesystem::path> WindowGeometryFile();

// The remembered geometry; a file that is missing gives nothing, and one that cannot be read or
// used gives nothing and one line on stderr.
std::optional<WindowGeometry> LoadWindowGeometry();
// A file that cannot be written gives one line on stderr; the run goes on.
void SaveWindowGeometry(const WindowGeometry& geometry);

}  // namespace twig
