/*
 * Turns the parsed command line into the platform object for the run, windowed or headless. The
 * trace writer, if one is asked for, is built first and then moved together with the scripted keys
 * into whichever platform is made. Whether a window is possible at all is settled at compile time
 * by TWIGLINGS_HAS_WINDOW.
 */
#include "app/make_platform.hpp"

#include <stdexcept>

#include "platform/headless/headless_platform.hpp"
#if TWIGLINGS_HAS_WINDOW
#include "platform/sdl/window_platform.hpp"
#endif

namespace twig {

namespace {

#if TWIGLINGS_HAS_WINDOW
std::unique_ptr<Platform> MakeWindowPlatform(const CommandLine& line, std::vector<Key> keys,
                                             std::optional<TraceWriter> trace) {
  return OpenWindowPlatform({std::move(keys), line.clock, std::move(trace),
                             line.screenshot_dir.value_or("."),
                             line.aspect_corrected ? AspectCorrected() : PngOptions{},
                             line.integer_scaling ? Scaling::Integer : Scaling::Sharp});
}
#else
// Has the same signature as the windowed version, so MakePlatform needs no condition of its own;
// the refusal comes only when a run without --headless gets here.
std::unique_ptr<Platform> MakeWindowPlatform(const CommandLine& /*line*/, std::vector<Key> /*keys*/,
                                             std::optional<TraceWriter> /*trace*/) {
  throw std::runtime_error("this build has no window; use --headless to run without one");
}
#endif

}  // namespace

std::unique_ptr<Platform> MakePlatform(const CommandLine& line, std::vector<Key> scripted_keys) {
  std::optional<TraceWriter> trace;
  if (line.trace_dir) {
    trace.emplace(*line.trace_dir);
  }
  if (!line.headless) {
    return MakeWindowPlatform(line, std::move(scripted_keys), std::move(trace));
  }
  return std::make_unique<HeadlessPlatform>(std::move(scripted_keys), line.clock, std::move(trace));
}

}  // namespace twig
