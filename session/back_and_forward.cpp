/*
 * Moves a session to another moment by ending its run and replaying a prefix of its line. A move
 * throws ReplayRequested out of the running session; Run catches it, loads the prefix and starts
 * over. The kept line outlives each run.
 */
#include "session/back_and_forward.hpp"

#include <exception>

#include "platform/navigation_keys.hpp"
#include "session/brood_on_screen.hpp"
#include "session/listener_pair.hpp"

namespace twig {

namespace {

// Ends a run so that the next one replays the line up to another moment.
class ReplayRequested final : public std::exception {
 public:
  explicit ReplayRequested(RecordedSession prefix) : prefix_(std::move(prefix)) {}
  RecordedSession TakePrefix() { return std::move(prefix_); }
  const char* what() const noexcept override { return "replay requested"; }

 private:
  RecordedSession prefix_;
};

}  // namespace

bool BackAndForward::Handle(const Key& key) {
  if (listed_) {
    ChooseFromList(key);
    return true;
  }
  if (key == kKeptSessionsKey) {
    ShowList();
    return true;
  }
  if (key == kBackKey) {
    GoTo(line_.Generation() - 1);
    return true;
  }
  if (key == kForwardKey) {
    GoTo(line_.Generation() + 1);
    return true;
  }
  return false;
}

void BackAndForward::GoTo(int generation) {
  // Generation 0 means this run has drawn no brood yet, so Forward rings too, even if the line
  // holds broods.
  if (line_.Generation() == 0 || generation < 1 || generation > line_.Generations()) {
    bell_.SoundBell();
    return;
  }
  // The line itself is not cut: going from brood 3 of 5 to 2 leaves Generations() at 5, so Forward
  // still works.
  throw ReplayRequested(line_.UpToBrood(generation));
}

void BackAndForward::StartAnew() {
  line_.Replace({});
  throw ReplayRequested({});
}

void BackAndForward::ShowList() {
  listed_ = true;
  show_list_(menu_.List());
}

void BackAndForward::ChooseFromList(const Key& key) {
  // Cleared before any exit, so whatever key comes closes the list.
  listed_ = false;
  show_list_({});
  if (key.code != KeyCode::Character || key.value < '1' || key.value > '9') {
    return;
  }
  std::optional<Continuation> chosen = menu_.Choose(key.value - '0');
  if (!chosen) {
    bell_.SoundBell();
    return;
  }
  line_.Replace(std::move(chosen->line));
  throw ReplayRequested(std::move(chosen->replayed));
}

int BackAndForward::Run(Platform& platform, const SessionOutputs& outputs,
                        const std::function<void(const BroodGenes&)>& show_brood) {
  for (;;) {
    ListenerPair listeners(&line_, outputs.lineage);
    BroodOnScreen brood(show_brood, &listeners);
    try {
      return RunSession(platform, {outputs.last_screen, &brood});
    } catch (ReplayRequested& request) {
      replay_.ReplayAnew(request.TakePrefix());
      // Counting restarts with the replay; otherwise its first keys would be compared with what
      // follows the old moment and could start a branch.
      line_.Rewind();
    }
  }
}

}  // namespace twig
