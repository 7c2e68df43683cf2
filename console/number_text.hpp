#pragma once

#include <string>

#include "console/integer.hpp"

namespace twig {

// The number text of an integer: a sign position (blank or "-"), the digits, one trailing blank.
std::string NumberText(Integer value);

}  // namespace twig
