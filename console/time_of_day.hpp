#pragma once

namespace twig {

// A reading of the platform clock, to hundredths of a second.
struct TimeOfDay {
  int hours = 0;       // 0..23
  int minutes = 0;     // 0..59
  int seconds = 0;     // 0..59
  int hundredths = 0;  // 0..99

  friend bool operator==(const TimeOfDay&, const TimeOfDay&) = default;
};

}  // namespace twig
