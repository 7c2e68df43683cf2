/*
 * Builds a chain of platforms by wrapping the current top in each requested decorator, so a call
 * enters at the last one wrapped and works inward.
 */
#include "session/decorator_stack.hpp"

#include "session/stop_signals.hpp"

namespace twig {

DecoratorStack::DecoratorStack(Platform& base, StackSettings settings) : top_(&base) {
  if (settings.key_stream) {
    Wrap(
        streamed_keys_, *settings.key_stream, std::move(settings.key_stream_name),
        [this](const ClockSetting& setting) { replaying_->AddSetting(setting); },
        [] { ThrowIfStopRequested(); });
  } else {
    Wrap(scripted_keys_, std::move(settings.keys));
  }
  if (settings.clock) {
    Wrap(fixed_clock_, *settings.clock);
  }
  // A key stream needs this layer even with no settings yet: its callback dereferences replaying_,
  // which is still empty when the callback is made.
  if (settings.key_stream || !settings.clock_settings.empty()) {
    Wrap(replaying_, std::move(settings.clock_settings));
  }
  if (settings.resumed) {
    Wrap(resuming_, std::move(*settings.resumed));
  }
  if (settings.stop_on_signal) {
    Wrap(stopping_);
  }
  if (settings.record) {
    Wrap(recording_, std::move(settings.record));
  }
  if (settings.trace) {
    Wrap(tracing_, std::move(*settings.trace));
  }
  if (settings.quiet_printer) {
    Wrap(quiet_printer_);
  }
}

void DecoratorStack::WaitForFirstKey() {
  // Scripted keys leave this slot empty, and there is nothing to wait for.
  if (streamed_keys_) {
    streamed_keys_->WaitForFirstKey();
  }
}

}  // namespace twig
