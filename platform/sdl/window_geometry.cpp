/*
 * Keeps the window's place, size and full-screen state between runs, as one line of five numbers
 * in the user's configuration directory. Loading opens the file, checks and reads it, and accepts
 * the numbers only as a whole; otherwise the caller gets nothing and opens the window at its
 * starting size. Saving writes to the same path in the form that parsing reads back. Trouble with
 * the file is reported on stderr.
 */
#include "platform/sdl/window_geometry.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "console/screen.hpp"
#include "formats/quoted_input.hpp"
#include "formats/whole_file.hpp"

namespace twig {

namespace {

// Bounds place and size alike, so that x + width / 2 comes to at most 32767 + 16383, far inside an
// int.
constexpr int kLargestSide = 32767;
constexpr std::size_t kLongestFile = 256;  // a longer file is not one of ours

const char* Setting(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

// Numbers stand exactly one space apart: from_chars skips no blanks, so a second space fails, as
// does a number too large for an int. Empty text gives an empty list, which the caller's count
// then refuses.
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
    // Steps over the space, but adds nothing at the end, so the pointer never runs past it and the
    // loop stops.
    at += at != end ? 1 : 0;
  }
  return numbers;
}

// The line's end: a line feed or CRLF (an editor of another system), then blank lines.
std::string_view WithoutLineEnds(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

}  // namespace

// The order is x, y, width, height, full screen: "100 50 1280 1000 0" is a window of 1280 by 1000
// at (100, 50). One value out of range refuses the whole line; nothing is clamped.
std::optional<WindowGeometry> ParseWindowGeometry(std::string_view text) {
  text = WithoutLineEnds(text);
  const std::optional<std::vector<int>> numbers = Numbers(text);
  if (!numbers || numbers->size() != 5) {
    return std::nullopt;
  }
  const WindowGeometry geometry{(*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3],
                                (*numbers)[4] == 1};
  // A display's coordinates stay within 16 bits, and the window's centre is computed from them.
  const bool usable = std::abs(geometry.x) <= kLargestSide &&
                      std::abs(geometry.y) <= kLargestSide && geometry.width >= Screen::kWidth &&
                      geometry.width <= kLargestSide && geometry.height >= Screen::kHeight &&
                      geometry.height <= kLargestSide && ((*numbers)[4] == 0 || (*numbers)[4] == 1);
  return usable ? std::optional(geometry) : std::nullopt;
}

std::string WindowGeometryText(const WindowGeometry& geometry) {
  return std::to_string(geometry.x) + " " + std::to_string(geometry.y) + " " +
         std::to_string(geometry.width) + " " + std::to_string(geometry.height) + " " +
         (geometry.full_screen ? "1" : "0") + "\n";
}

// An empty variable counts as unset. With neither set there is no path, and loading and saving
// both quietly do nothing.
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
  if (!path) {
    return std::nullopt;
  }
  // Not blocking: a FIFO or a device in its place would hold the program up past any signal.
  const int descriptor = ::open(path->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) {
    // A missing file is normal before the first save, so only other failures are reported.
    if (errno != ENOENT) {
      std::fprintf(stderr, "twiglings: ignoring %s: %s\n", QuotedPath(*path).c_str(),
                   std::strerror(errno));
    }
    return std::nullopt;
  }
  struct stat status {};
  // One byte beyond the limit: a read that fills all 257 shows that the file is too long.
  std::string text(kLongestFile + 1, '\0');
  ssize_t got = -1;
  // Asked of the open descriptor, not the path, so the file checked is the very one read.
  const bool regular = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
  if (regular) {
    got = ::read(descriptor, text.data(), text.size());
  }
  ::close(descriptor);
  if (!regular) {
    std::fprintf(stderr, "twiglings: ignoring %s: not a regular file\n", QuotedPath(*path).c_str());
    return std::nullopt;
  }
  std::optional<WindowGeometry> geometry;
  // A failed read leaves -1 and an overlong file gives 257; both skip the parsing and end in the
  // report below.
  if (got >= 0 && static_cast<std::size_t>(got) <= kLongestFile) {
    text.resize(static_cast<std::size_t>(got));
    geometry = ParseWindowGeometry(text);
  }
  if (!geometry) {
    std::fprintf(stderr, "twiglings: ignoring %s: not a window's place and size\n",
                 QuotedPath(*path).c_str());
  }
  return geometry;
}

void SaveWindowGeometry(const WindowGeometry& geometry) {
  const std::optional<std::filesystem::path> path = WindowGeometryFile();
  if (!path) {
    return;
  }
  struct stat status {};
  // A path that does not exist fails this call and goes on to be created; a link to a regular file
  // passes, since stat follows links.
  if (::stat(path->c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
    std::fprintf(stderr,
                 "twiglings: the window's place and size are not kept: %s is not a regular file\n",
                 QuotedPath(*path).c_str());
    return;
  }
  // The window's destructor calls this, and an exception leaving a destructor would end the
  // program, so a failure is reported here instead.
  try {
    std::filesystem::create_directories(path->parent_path());
    WriteWholeFile(*path, WindowGeometryText(geometry), "window settings");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "twiglings: the window's place and size are not kept: %s\n", error.what());
  }
}

}  // namespace twig
