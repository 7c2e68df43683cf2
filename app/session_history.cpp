/*
 * Replays a session through the main module with a listener that writes straight into the history
 * to be returned. A drawn brood appends a generation, and the choice that follows fills in its
 * parent. The ending stays Normal unless an exception caught here changes it.
 */
#include "app/session_history.hpp"

#include <string>

#include "app/command_line.hpp"
#include "breeding/main_module.hpp"
#include "breeding/parent_choice_listener.hpp"
#include "console/console.hpp"
#include "session/headless_replay.hpp"

namespace twig {

namespace {

class HistoryKeeper final : public ParentChoiceListener {
 public:
  explicit HistoryKeeper(SessionHistory& history) : history_(history) {}

  void BroodDrawn(const GeneTable& genes, Integer n) override {
    // Checked before the push, so one brood too many throws and the history never grows past the
    // limit.
    if (history_.generations.size() == kMostGenerations) {
      throw UsageError("the session has more than " + std::to_string(kMostGenerations) +
                       " generations, more than a history can show");
    }
    history_.generations.push_back({genes, n.Value(), std::nullopt});
  }

  void ParentChosen(Integer individual, const GeneTable& /*genes*/) override {
    // Needs a brood drawn earlier: back() on an empty vector is undefined.
    history_.generations.back().chosen = individual.Value();
  }

 private:
  SessionHistory& history_;
};

}  // namespace

SessionHistory ReplayHistory(RecordedSession session) {
  HeadlessReplay replay(std::move(session));
  Console console(replay.Get());
  SessionHistory history;
  HistoryKeeper keeper(history);
  try {
    RunMainModule(console, &keeper);
  } catch (const RuntimeFailure& failure) {
    history.ending = SessionEnding::FailureReport;
    history.failure = FailureMessage(failure.Kind());
  } catch (const SessionEnd& /*end*/) {
    history.ending = SessionEnding::KeysRanOut;
  }
  return history;
}

}  // namespace twig
