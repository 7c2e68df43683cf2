/*
 * Turns the window's place and size into one line of text and back, and keeps that line in a file
 * in the user's configuration folder. Saving formats the geometry, creates the folder and writes;
 * loading finds the same path, reads a bounded amount and hands the text to a strict parser. Text
 * that does not parse counts as no geometry at all, so no half-read values reach the caller.
 */
#include "platform/sdl/window_geometry.hpp"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "console/screen.hpp"
#include "formats/whole_file.hpp"

namespace twig {

namespace {

constexpr int kLargestSide = 32767;
constexpr std::size_t kLongestFile = 256;  // a longer file is not one of ours

// An empty variable counts as unset, so an empty XDG_CONFIG_HOME falls through to HOME.
const char* Setting(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

// from_chars skips no spaces and takes no plus sign, so "1  2" fails at the second space, as does
// a number too large for int. Empty text gives an empty list, which the caller's count of five
// refuses.
std::optional<std::vector<int>> Numbers(std::string_view text) {
  std::vector<int> numbers;
  const char* at = text.data();
  const char* const end = text.data() + text.size();
  while (at != end) {
    int number = 0;
    const auto [next, error] = std::from_chars(at, end, number);
    if (error != std::errc{}) {
      return std::nullopt;
    }
    numbers.push_back(number);
    at = next;
    if (at != end && *at != ' ') {
      return std::nullopt;
    }
    // Steps over the single space, but not past the end, where the loop has to stop.
    at += at != end ? 1 : 0;
  }
  return numbers;
}

}  // namespace

std::optional<WindowGeometry> ParseWindowGeometry(std::string_view text) {
  // Only one newline is dropped; a second one, or a carriage return, stays and makes Numbers fail.
  if (!text.empty() && text.back() == '\n') {
    text.remove_suffix(1);
  }
  const std::optional<std::vector<int>> numbers = Numbers(text);
  if (!numbers || numbers->size() != 5) {
    return std::nullopt;
  }
  const WindowGeometry geometry{(*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3],
                                (*numbers)[4] == 1};
  // The fifth number is checked again because the comparison above would turn a 2 into false
  // instead of refusing it. The place has no limits, so negative coordinates pass.
  const bool usable = geometry.width >= Screen::kWidth && geometry.width <= kLargestSide &&
                      geometry.height >= Screen::kHeight && geometry.height <= kLargestSide &&
                      ((*numbers)[4] == 0 || (*numbers)[4] == 1);
  return usable ? std::optional(geometry) : std::nullopt;
}

// Ends in the newline that the parser drops: 10, -5, 800, 600 and full screen give "10 -5 800 600
// 1".
std::string WindowGeometryText(const WindowGeometry& geometry) {
  return std::to_string(geometry.x) + " " + std::to_string(geometry.y) + " " +
         std::to_string(geometry.width) + " " + std::to_string(geometry.height) + " " +
         (geometry.full_screen ? "1" : "0") + "\n";
}

std::optional<std::filesystem::path> WindowGeometryFile() {
  if (const char* config = Setting("XDG_CONFIG_HOME")) {
    return std::filesystem::path(config) / "twiglings" / "window";
  }
  if (const char* home = Setting("HOME")) {
    return std::filesystem::path(home) / ".config" / "twiglings" / "window";
  }
  return std::nullopt;
}

std::optional<WindowGeometry> LoadWindowGeometry() {
  const std::optional<std::filesystem::path> path = WindowGeometryFile();
  std::error_code error;
  if (!path || !std::filesystem::exists(*path, error)) {
    return std::nullopt;
  }
  std::ifstream file(*path, std::ios::binary);
  // One byte more than the limit is asked for, so that a longer file shows itself: 256 bytes are
  // still parsed, 257 are not. A file that does not open yields no bytes, and the empty text is
  // refused by the parser.
  std::string text(kLongestFile + 1, '\0');
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(file.gcount()));
  std::optional<WindowGeometry> geometry;
  if (text.size() <= kLongestFile) {
    geometry = ParseWindowGeometry(text);
  }
  if (!geometry) {
    std::fprintf(stderr, "twiglings: ignoring %s: not a window's place and size\n", path->c_str());
  }
  return geometry;
}

void SaveWindowGeometry(const WindowGeometry& geometry) {
  const std::optional<std::filesystem::path> path = WindowGeometryFile();
  if (!path) {
    return;
  }
  try {
    std::filesystem::create_directories(path->parent_path());
    WriteWholeFile(*path, WindowGeometryText(geometry), "window settings");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "twiglings: the window's place and size are not kept: %s\n", error.what());
  }
}

}  // namespace twig
