#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "formats/key_stream.hpp"
#include "platform/platform_decorator.hpp"

namespace twig {

// Keys of a stream that turned out bad, or could not be read, once the run was under way: the
// outputs hold the run up to there, so this is no usage error but a status of its own.
class StreamedKeysError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Types the keys of a stream (standard input as a pipe or a terminal, a FIFO), read only when the
// program waits for a key and none is left, so a key typed late is taken when it comes and an
// endless stream needs no more memory than one read. The clock directives among them go to
// `clock_setting` as they are read. At the end of the stream the inner platform's keyboard takes
// over; a stream that ends in the middle of a key is typed up to the cut, with one line on stderr.
// A blocked read that a signal ends, or a read about to start after one, calls `interrupted`,
// which throws to end the session (the stop request) or returns to read on.
class StreamedKeys final : public PlatformDecorator {
 public:
  using ClockSettingSink = std::function<void(const ClockSetting&)>;
  // `name` names the stream in messages ("standard input").
  StreamedKeys(Platform& inner, int descriptor, std::string name, ClockSettingSink clock_setting,
               std::function<void()> interrupted)
      : PlatformDecorator(inner),
        descriptor_(descriptor),
        name_(std::move(name)),
        clock_setting_(std::move(clock_setting)),
        interrupted_(std::move(interrupted)) {}

  // Waits until the first key has come and is whole and good, or the stream has ended, so that no
  // output is touched for a stream that is bad from its start. Throws KeyScriptError for keys
  // that cannot be parsed, std::system_error when the stream cannot be read, and what
  // `interrupted` throws.
  void WaitForFirstKey();

  // Throws StreamedKeysError for keys that cannot be read, and what `interrupted` throws.
  Key WaitForKey(const Screen& screen) override;

 private:
  // Reads what there is, waiting for it when `wait`.
  void ReadMore(bool wait);
  void PassOnClockSettings();

  int descriptor_;
  std::string name_;
  ClockSettingSink clock_setting_;
  std::function<void()> interrupted_;
  KeyStream stream_;
  std::deque<Key> keys_;
  std::vector<ClockSetting> clock_settings_;  // read, not yet passed on
  bool ended_ = false;
};

}  // namespace twig
