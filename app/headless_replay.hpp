#pragma once

#include <cstdint>

#include "formats/recorded_session.hpp"
#include "platform/headless/headless_platform.hpp"
#include "platform/platform_decorator.hpp"
#include "platform/replaying_platform.hpp"
#include "platform/scripted_keys.hpp"

namespace twig {

// A recorded session run again headless, as --keys-file replays it: its keys one by one and its
// clock readings at their moments, with no trace. A printer copy switched on in the session is
// dropped: the tools that replay a session to look at it print nothing.
class HeadlessReplay {
 public:
  explicit HeadlessReplay(RecordedSession session)
      : keys_(headless_, std::move(session.keys)),
        replaying_(keys_, std::move(session.clock_settings)) {}

  Platform& Get() { return quiet_; }

 private:
  class QuietPrinter final : public PlatformDecorator {
   public:
    using PlatformDecorator::PlatformDecorator;
    void PrinterWrite(std::uint8_t /*byte*/) override {}
  };

  HeadlessPlatform headless_;
  ScriptedKeys keys_;
  ReplayingPlatform replaying_;
  QuietPrinter quiet_{replaying_};
};

}  // namespace twig
