#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "app/command_line.hpp"
#include "formats/recorded_session.hpp"
#include "platform/headless/headless_platform.hpp"
#include "platform/platform_decorator.hpp"
#include "platform/replaying_platform.hpp"
#include "platform/scripted_keys.hpp"

namespace twig {

// Where a replayed record's clock readings come from when the record holds none for a reading:
// the fixed time given, or, without one, nowhere, since the live clock would give another
// session on every run.
struct ReplayClock {
  std::optional<TimeOfDay> fixed;  // --clock
  std::string record;              // the record's name as messages show it
};

// A recorded session run again headless, as --keys-file replays it: its keys one by one and its
// clock readings at their moments, with no trace. A printer copy switched on in the session is
// dropped: the tools that replay a session to look at it print nothing.
class HeadlessReplay {
 public:
  HeadlessReplay(RecordedSession session, ReplayClock clock)
      : clock_(headless_, std::move(clock)),
        keys_(clock_, std::move(session.keys)),
        replaying_(keys_, std::move(session.clock_settings)) {}

  Platform& Get() { return quiet_; }

 private:
  class QuietPrinter final : public PlatformDecorator {
   public:
    using PlatformDecorator::PlatformDecorator;
    void PrinterWrite(std::uint8_t /*byte*/) override {}
  };

  // Answers the readings the record does not hold. Throws UsageError without a fixed time.
  class ClockBeyondTheRecord final : public PlatformDecorator {
   public:
    ClockBeyondTheRecord(Platform& inner, ReplayClock clock)
        : PlatformDecorator(inner), clock_(std::move(clock)) {}
    TimeOfDay ReadClock() override {
      if (!clock_.fixed) {
        throw UsageError(clock_.record +
                         " has no {Clock=...} readings for its random draws: give --clock "
                         "HH:MM:SS.CC to replay it");
      }
      return *clock_.fixed;
    }

   private:
    ReplayClock clock_;
  };

  HeadlessPlatform headless_;
  ClockBeyondTheRecord clock_;
  ScriptedKeys keys_;
  ReplayingPlatform replaying_;
  QuietPrinter quiet_{replaying_};
};

}  // namespace twig
