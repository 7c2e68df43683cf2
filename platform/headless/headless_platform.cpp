#include "platform/headless/headless_platform.hpp"

#include <utility>

#include "platform/local_clock.hpp"
#include "platform/printer.hpp"

namespace twig {

HeadlessPlatform::HeadlessPlatform(std::vector<Key> keys, std::optional<TimeOfDay> fixed_clock,
                                   std::optional<TraceWriter> trace)
    : keys_(std::move(keys)), fixed_clock_(fixed_clock), trace_(std::move(trace)) {}

Key HeadlessPlatform::WaitForKey(const Screen& screen) {
  if (next_key_ == keys_.size()) {
    if (trace_) {
      trace_->Write(screen);
    }
    throw SessionEnd(SessionEnd::Reason::KeysExhausted);
  }
  return keys_[next_key_++];
}

TimeOfDay HeadlessPlatform::ReadClock() { return fixed_clock_ ? *fixed_clock_ : LocalTimeOfDay(); }

void HeadlessPlatform::PrinterWrite(std::uint8_t byte) { PrintToStandardOutput(byte); }

void HeadlessPlatform::Snapshot(const Screen& screen, Checkpoint /*checkpoint*/) {
  if (trace_) {
    trace_->Write(screen);
  }
}

}  // namespace twig
