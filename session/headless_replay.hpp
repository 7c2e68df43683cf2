#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "formats/recorded_session.hpp"
#include "platform/headless/headless_platform.hpp"
#include "platform/platform_decorator.hpp"
#include "session/decorator_stack.hpp"

namespace twig {

// A recorded session run again headless, as --keys-file replays it: its keys one by one and its
// clock readings at their moments, with no trace. A printer copy switched on in the session is
// dropped: the tools that replay a session to look at it print nothing. A reading the record does
// not hold is `clock`; without one it is handed to `refuse`, which throws when the live clock
// would not do, or else read from the live clock.
class HeadlessReplay {
 public:
  HeadlessReplay(RecordedSession session, std::optional<TimeOfDay> clock,
                 std::function<void()> refuse)
      : beyond_record_(headless_, clock, std::move(refuse)),
        stack_(beyond_record_, {.keys = std::move(session.keys),
                                .clock_settings = std::move(session.clock_settings),
                                .quiet_printer = true}) {}

  Platform& Get() { return stack_.Top(); }

 private:
  class ClockBeyondTheRecord final : public PlatformDecorator {
   public:
    ClockBeyondTheRecord(Platform& inner, std::optional<TimeOfDay> clock,
                         std::function<void()> refuse)
        : PlatformDecorator(inner), clock_(clock), refuse_(std::move(refuse)) {}

    TimeOfDay ReadClock() override {
      if (clock_) {
        return *clock_;
      }
      refuse_();
      return PlatformDecorator::ReadClock();
    }

   private:
    std::optional<TimeOfDay> clock_;
    std::function<void()> refuse_;
  };

  HeadlessPlatform headless_;
  ClockBeyondTheRecord beyond_record_;
  DecoratorStack stack_;
};

}  // namespace twig
