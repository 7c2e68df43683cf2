#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/time_of_day.hpp"

namespace twig {

// "HH:MM:SS.CC", each field two digits and in range; nullopt for anything else. The command line's
// --clock and the recorded clock readings share this form.
std::optional<TimeOfDay> ParseTimeOfDay(std::string_view text);

std::string FormatTimeOfDay(const TimeOfDay& time);

}  // namespace twig
