#pragma once

#include <ctime>
#include <string>

namespace twig {

// The file name of a screenshot taken at a local time: twiglings-YYYYMMDD-HHMMSS.png, and for the
// second and later shots within one second twiglings-YYYYMMDD-HHMMSS-N.png, N counting from 2.
std::string ScreenshotFileName(const std::tm& taken, int shot_in_second);

}  // namespace twig
