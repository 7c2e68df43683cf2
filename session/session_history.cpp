/*
 * Replays a record through the main module and builds a history from the events it reports. Keys
 * pass from the headless replay through a counting decorator to the console, while a listener
 * files each event under the newest generation and stamps its question with the count so far. The
 * way the module ends sets the ending and, if the last brood's question was never reached, the
 * place to resume.
 */
#include "session/session_history.hpp"

#include <string>

#include "breeding/main_module.hpp"
#include "breeding/parent_choice_listener.hpp"
#include "console/console.hpp"
#include "formats/usage_error.hpp"
#include "session/headless_replay.hpp"

namespace twig {

namespace {

// Counts the keys the program takes, so that each event can say how far into the record it came.
class KeyCount final : public PlatformDecorator {
 public:
  using PlatformDecorator::PlatformDecorator;

  Key WaitForKey(const Screen& screen) override {
    const Key key = PlatformDecorator::WaitForKey(screen);
    // Counted only once the wait has returned: a wait that throws because the keys ran out takes
    // none.
    ++taken_;
    return key;
  }

  std::optional<Key> Attend(const Screen& screen) override {
    const std::optional<Key> key = PlatformDecorator::Attend(screen);
    taken_ += key ? 1 : 0;
    return key;
  }

  std::size_t Taken() const { return taken_; }

 private:
  std::size_t taken_ = 0;
};

class HistoryKeeper final : public ParentChoiceListener {
 public:
  HistoryKeeper(SessionHistory& history, const KeyCount& keys, std::size_t most_generations)
      : history_(history), keys_(keys), most_generations_(most_generations) {}

  void StartDrawn(const GeneTable& genes) override { history_.start = genes; }

  void BroodDrawn(const GeneTable& genes, Integer n) override {
    // Checked before the push, so exactly most_generations broods fit: with a limit of 2, the
    // third brood throws, and ReplayHistory lets that error through without returning a history.
    if (history_.generations.size() == most_generations_) {
      throw UsageError("the session has more than " + std::to_string(most_generations_) +
                       " generations, more than a history can show");
    }
    history_.generations.push_back({genes, n.Value(), std::nullopt, std::nullopt, 0});
    // Until ParentAsked sets this again, Stopped may still fill in this brood's key count.
    asked_ = false;
  }

  void ParentAsked() override {
    history_.generations.back().keys_before_question = keys_.Taken();
    asked_ = true;
  }

  void ParentChosen(Integer individual, const GeneTable& genes) override {
    history_.generations.back().chosen = individual.Value();
    history_.generations.back().after_choice = genes;
  }

  // The record stopped before the last brood's question: it hands over where replaying it can go
  // on, after the keys that ran out or before the one that ended it.
  void Stopped(std::size_t keys_that_can_be_replayed) {
    if (!history_.generations.empty() && !asked_) {
      history_.generations.back().keys_before_question = keys_that_can_be_replayed;
    }
  }

 private:
  SessionHistory& history_;
  const KeyCount& keys_;
  std::size_t most_generations_;
  bool asked_ = false;
};

}  // namespace

SessionHistory ReplayHistory(RecordedSession session, const ReplayClock& clock,
                             std::size_t most_generations) {
  HeadlessReplay replay(std::move(session), clock.fixed, [&clock] {
    if (clock.live_will_do) {
      return;
    }
    throw UsageError(clock.record +
                     " has no {Clock=...} readings for its random draws: give --clock "
                     "HH:MM:SS.CC to replay it");
  });
  // The counter has to lie between the replay and the console, as the keeper reads from it how
  // many keys the program has taken.
  KeyCount keys(replay.Get());
  Console console(keys);
  SessionHistory history;
  HistoryKeeper keeper(history, keys, most_generations);
  try {
    RunMainModule(console, &keeper);
  } catch (const RuntimeFailure& failure) {
    history.ending = SessionEnding::FailureReport;
    history.failure = FailureMessage(failure.Kind());
    // The last key taken brought on the failure, so a resumed run goes on before it: 12 keys taken
    // give 11. With none taken, the test for 0 keeps the unsigned count from wrapping.
    keeper.Stopped(keys.Taken() == 0 ? 0 : keys.Taken() - 1);
  } catch (const SessionEnd& /*end*/) {
    history.ending = SessionEnding::KeysRanOut;
    keeper.Stopped(keys.Taken());
  }
  return history;
}

}  // namespace twig
