#pragma once

#include "platform/platform_decorator.hpp"

namespace twig {

// Stops the clock at one time of day, so that every random reseeding of a run is repeatable.
class FixedClock final : public PlatformDecorator {
 public:
  FixedClock(Platform& inner, TimeOfDay time) : PlatformDecorator(inner), time_(time) {}

  TimeOfDay ReadClock() override { return time_; }

 private:
  TimeOfDay time_;
};

}  // namespace twig
