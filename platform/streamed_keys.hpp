#pragma once

#include <deque>
#include <functional>
#include <utility>

#include "formats/key_stream.hpp"
#include "platform/platform_decorator.hpp"

namespace twig {

// Types the keys of a stream (standard input as a pipe or a terminal, a FIFO), read only when the
// program waits for a key and none is left, so a key typed late is taken when it comes and an
// endless stream needs no more memory than one read. The clock directives among them go to
// `clock_setting` as they are read. At the end of the stream the inner platform's keyboard takes
// over. A blocked read that a signal ends calls `interrupted`, which throws to end the session
// (the stop request) or returns to read on.
class StreamedKeys final : public PlatformDecorator {
 public:
  using ClockSettingSink = std::function<void(const ClockSetting&)>;
  StreamedKeys(Platform& inner, int descriptor, ClockSettingSink clock_setting,
               std::function<void()> interrupted)
      : PlatformDecorator(inner),
        descriptor_(descriptor),
        clock_setting_(std::move(clock_setting)),
        interrupted_(std::move(interrupted)) {}

  // Throws KeyScriptError for keys that cannot be read, and what `interrupted` throws.
  Key WaitForKey(const Screen& screen) override;

 private:
  // Reads what there is, waiting for it when `wait`.
  void ReadMore(bool wait);

  int descriptor_;
  ClockSettingSink clock_setting_;
  std::function<void()> interrupted_;
  KeyStream stream_;
  std::deque<Key> keys_;
  bool ended_ = false;
};

}  // namespace twig
