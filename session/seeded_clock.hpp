#pragma once

#include "platform/platform_decorator.hpp"
#include "session/run_generator.hpp"

namespace twig {

// A clock whose readings are drawn from a run's generator: every reseeding of the run is
// repeatable, yet each generation gets a reading of its own, as a live clock would give it.
class SeededClock final : public PlatformDecorator {
 public:
  SeededClock(Platform& inner, RunGenerator& generator)
      : PlatformDecorator(inner), generator_(generator) {}

  TimeOfDay ReadClock() override {
    constexpr int kHundredthsPerDay = 24 * 60 * 60 * 100;
    int left = generator_.Below(kHundredthsPerDay);
    TimeOfDay time;
    time.hundredths = left % 100;
    left /= 100;
    time.seconds = left % 60;
    left /= 60;
    time.minutes = left % 60;
    time.hours = left / 60;
    return time;
  }

 private:
  RunGenerator& generator_;
};

}  // namespace twig
