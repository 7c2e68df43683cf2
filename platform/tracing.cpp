/*
 * Records the screen before passing a snapshot on, and once more when a wait for a key finds the
 * keys exhausted; the exception then travels on unchanged.
 */
#include "platform/tracing.hpp"

namespace twig {

Key Tracing::WaitForKey(const Screen& screen) {
  try {
    return PlatformDecorator::WaitForKey(screen);
  } catch (const SessionEnd& end) {
    if (end.WhyEnded() == SessionEnd::Reason::KeysExhausted) {
      trace_.Write(screen);
    }
    throw;
  }
}

void Tracing::Snapshot(const Screen& screen) {
  trace_.Write(screen);
  PlatformDecorator::Snapshot(screen);
}

}  // namespace twig
