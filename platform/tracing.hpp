#pragma once

#include <utility>

#include "formats/trace_writer.hpp"
#include "platform/platform_decorator.hpp"

namespace twig {

// Writes a picture of every snapshot into a trace folder, and one of the screen that was waiting
// when the keys ran out, so that the trace ends where the session did.
class Tracing final : public PlatformDecorator {
 public:
  Tracing(Platform& inner, TraceWriter trace)
      : PlatformDecorator(inner), trace_(std::move(trace)) {}

  Key WaitForKey(const Screen& screen) override;
  void Snapshot(const Screen& screen) override;

 private:
  TraceWriter trace_;
};

}  // namespace twig
