#include "app/make_platform.hpp"

#include "app/scripted_keys.hpp"
#include "platform/headless/headless_platform.hpp"

namespace twig {

std::unique_ptr<Platform> MakePlatform(const CommandLine& line) {
  std::optional<TraceWriter> trace;
  if (line.trace_dir) {
    trace.emplace(*line.trace_dir);
  }
  return std::make_unique<HeadlessPlatform>(LoadScriptedKeys(line), line.clock, std::move(trace));
}

}  // namespace twig
