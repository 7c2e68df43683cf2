#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>

#include "formats/key_script.hpp"
#include "platform/headless/headless_platform.hpp"
#include "platform/navigation_keys.hpp"
#include "platform/scripted_keys.hpp"
#include "session/back_and_forward.hpp"
#include "session/decorator_stack.hpp"
#include "session/kept_line.hpp"

namespace twig::bench {

namespace {

constexpr int kGenerations = 1000;

// Notes the moment Back is typed and the moment the program next waits for a key, which comes
// once the replay has reached the generation before. It stands below the whole stack, so that it
// hands the typed keys up itself and the replayed ones pass it by.
class BackTimer final : public PlatformDecorator {
 public:
  using PlatformDecorator::PlatformDecorator;

  Key WaitForKey(const Screen& screen) override {
    if (pressed_ && !arrived_) {
      arrived_ = std::chrono::steady_clock::now();
    }
    const Key key = PlatformDecorator::WaitForKey(screen);
    if (key == kBackKey) {
      pressed_ = std::chrono::steady_clock::now();
    }
    return key;
  }

  // Throws std::bad_optional_access when Back was never typed or the replay never ended.
  double Seconds() const {
    return std::chrono::duration<double>(arrived_.value() - pressed_.value()).count();
  }

 private:
  std::optional<std::chrono::steady_clock::time_point> pressed_;
  std::optional<std::chrono::steady_clock::time_point> arrived_;
};

std::vector<Key> SessionWithBackAtTheEnd() {
  std::string keys = "n\n\n\n\n";  // the default genes, up to the first brood
  for (int generation = 1; generation < kGenerations; ++generation) {
    keys += "n\n1\n";
  }
  return ParseKeyScript(keys + "{F2}");
}

// Back at generation 1,000 of a session bred from the default genes: the replay of the kept
// line, showing nothing, up to the first question of generation 999, on the stack the window
// uses.
void BackFromGeneration1000(benchmark::State& state) {
  const std::vector<Key> keys = SessionWithBackAtTheEnd();
  NoKeptSessions none;
  for (auto _ : state) {
    HeadlessPlatform headless;
    ScriptedKeys typed(headless, keys);
    BackTimer timer(typed);
    KeptLine line;
    std::optional<BackAndForward> back_and_forward;
    DecoratorStack stack(timer,
                         {.navigate = [&](const Key& key) { return back_and_forward->Handle(key); },
                          .replayable = true,
                          .keeper = &line});
    back_and_forward.emplace(
        line, *stack.Resuming(), headless, [](const std::vector<std::string>& /*lines*/) {}, none);
    back_and_forward->Run(stack.Top(), {}, [](const BroodGenes& /*brood*/) {});
    if (line.Generation() != kGenerations - 1) {
      state.SkipWithError("Back did not go back to the generation before");
      break;
    }
    state.SetIterationTime(timer.Seconds());
  }
}

}  // namespace

BENCHMARK(BackFromGeneration1000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace twig::bench
