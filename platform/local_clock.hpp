#pragma once

#include "console/time_of_day.hpp"

namespace twig {

// The machine's local time of day, to hundredths of a second.
TimeOfDay LocalTimeOfDay();

}  // namespace twig
