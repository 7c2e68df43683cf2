/*
 * Turns one reading of the system clock into local time.
 */
#include "platform/local_clock.hpp"

#include <algorithm>
#include <ctime>

namespace twig {

TimeOfDay LocalTimeOfDay() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  // A leap second can make tm_sec 60; 999,999,999 ns gives 99 hundredths.
  return {local.tm_hour, local.tm_min, std::min(local.tm_sec, 59),
          static_cast<int>(now.tv_nsec / 10'000'000)};
}

}  // namespace twig
