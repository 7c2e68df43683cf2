/*
 * Joins a prefix and a time stamp that sorts by date, with a number from the second shot in a
 * second on.
 */
#include "platform/sdl/screenshot_name.hpp"

#include <array>

namespace twig {

std::string ScreenshotFileName(const std::tm& taken, int shot_in_second) {
  std::array<char, 32> stamp{};
  std::strftime(stamp.data(), stamp.size(), "%Y%m%d-%H%M%S", &taken);
  std::string name = std::string("twiglings-") + stamp.data();
  if (shot_in_second > 1) {
    name += "-" + std::to_string(shot_in_second);
  }
  return name + ".png";
}

}  // namespace twig
