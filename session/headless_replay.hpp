#pragma once

#include <utility>

#include "formats/recorded_session.hpp"
#include "platform/headless/headless_platform.hpp"
#include "session/decorator_stack.hpp"

namespace twig {

// A recorded session run again headless, as --keys-file replays it: its keys one by one and its
// clock readings at their moments, with no trace. A printer copy switched on in the session is
// dropped: the tools that replay a session to look at it print nothing.
class HeadlessReplay {
 public:
  explicit HeadlessReplay(RecordedSession session)
      : stack_(headless_, {.keys = std::move(session.keys),
                           .clock_settings = std::move(session.clock_settings),
                           .quiet_printer = true}) {}

  Platform& Get() { return stack_.Top(); }

 private:
  HeadlessPlatform headless_;
  DecoratorStack stack_;
};

}  // namespace twig
