#include "app/choice_points.hpp"

#include <algorithm>

#include "breeding/choose_parent.hpp"
#include "breeding/main_module.hpp"
#include "console/console.hpp"
#include "session/headless_replay.hpp"

namespace twig {

namespace {

bool TopRowStartsWith(const Screen& screen, std::string_view text) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (screen.Cell(1, static_cast<int>(at) + 1) != static_cast<std::uint8_t>(text[at])) {
      return false;
    }
  }
  return true;
}

// Counts the keys the program takes and notes the count at each generation's question.
class ChoiceWatcher final : public PlatformDecorator {
 public:
  using PlatformDecorator::PlatformDecorator;

  Key WaitForKey(const Screen& screen) override {
    const Key key = PlatformDecorator::WaitForKey(screen);
    ++keys_taken_;
    return key;
  }

  std::optional<Key> Attend(const Screen& screen) override {
    const std::optional<Key> key = PlatformDecorator::Attend(screen);
    keys_taken_ += key ? 1 : 0;
    return key;
  }

  // A prompt's snapshot comes before it reads its first key.
  void Snapshot(const Screen& screen) override {
    const bool choice = TopRowStartsWith(screen, kChooseParentPrompt);
    if (choice && !asking_for_choice_) {
      points_.push_back(keys_taken_);
    }
    asking_for_choice_ = choice;
    PlatformDecorator::Snapshot(screen);
  }

  const std::vector<std::size_t>& Points() const { return points_; }

 private:
  std::size_t keys_taken_ = 0;
  bool asking_for_choice_ = false;
  std::vector<std::size_t> points_;
};

}  // namespace

std::vector<std::size_t> KeysBeforeEachChoice(RecordedSession session) {
  HeadlessReplay replay(std::move(session));
  ChoiceWatcher watcher(replay.Get());
  Console console(watcher);
  try {
    RunMainModule(console);
  } catch (const RuntimeFailure& /*failure*/) {
    // A failure ends the generations; no choice follows it.
  } catch (const SessionEnd& /*end*/) {
    // The keys ran out: the session holds what was asked so far.
  }
  return watcher.Points();
}

RecordedSession SessionPrefix(const RecordedSession& session, std::size_t keys) {
  RecordedSession prefix;
  prefix.keys.assign(session.keys.begin(),
                     session.keys.begin() + static_cast<std::ptrdiff_t>(keys));
  std::copy_if(session.clock_settings.begin(), session.clock_settings.end(),
               std::back_inserter(prefix.clock_settings),
               [keys](const ClockSetting& setting) { return setting.keys_before <= keys; });
  return prefix;
}

}  // namespace twig
