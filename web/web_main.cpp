#include <chrono>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "breeding/parent_choice_listener.hpp"
#include "console/console.hpp"
#include "formats/key_script.hpp"
#include "formats/key_stream.hpp"
#include "formats/usage_error.hpp"
#include "platform/watch_pacing.hpp"
#include "session/back_and_forward.hpp"
#include "session/brood_pick.hpp"
#include "session/continuation.hpp"
#include "session/decorator_stack.hpp"
#include "session/kept_line.hpp"
#include "session/listener_pair.hpp"
#include "session/run_session.hpp"
#include "session/starting_genes.hpp"
#include "web/kept_on_page.hpp"
#include "web/page_bridge.hpp"
#include "web/web_platform.hpp"

namespace {

// The page's Link button carries the genes of the latest parent.
class ParentsToPage final : public twig::ParentChoiceListener {
 public:
  void ParentChosen(twig::Integer /*individual*/, const twig::GeneTable& genes) override {
    twig::TellPageParentChosen(genes);
  }
};

// Where the desktop program would give the machine back, the page has nothing to return to.
void OfferToStartAgain(twig::WebPlatform& platform) {
  twig::Console console(platform);
  console.Locate(12, 30);
  console.PrintText("The program has ended.");
  console.Locate(14, 26);
  console.PrintText("Press any key to start again.");
  twig::TellPageSessionEnded();
  platform.DiscardTypeAhead();
  platform.WaitForAnyKey(console.GetScreen());
}

// A link's genes, typed through the dialogue; genes the dialogue would refuse are not typed at all.
std::vector<twig::Key> StartingGeneKeys() {
  const std::optional<std::string> genes = twig::PageStartingGenes();
  if (!genes) {
    return {};
  }
  try {
    return twig::KeysOfStartingGenes(twig::ParseStartingGenes(*genes));
  } catch (const twig::UsageError& error) {
    twig::ReportProblemOnPage(std::string(error.what()) + "; the session starts as usual.");
    return {};
  }
}

// One session, which Back and Forward replay as the window does, kept in the browser's storage.
// A session the page opened is continued at its last brood, or watched from its first. The page's
// settings for tests (the scripted keys, the fixed clock, the trace) are the first session's only.
void RunSessionWithBackAndForward(twig::WebPlatform& page, twig::ParentChoiceListener& parents,
                                  twig::StackSettings settings,
                                  std::optional<twig::RecordedSession> opened = std::nullopt) {
  twig::KeptLine line(opened.value_or(twig::RecordedSession{}));
  twig::KeptOnPage kept(line);
  line.AddSink(kept);
  twig::NoKeptSessions none;
  std::optional<twig::BackAndForward> back_and_forward;
  twig::Platform* base = &page;
  std::optional<twig::WatchPacing> watching;
  if (opened && twig::PageWantsWatch()) {
    settings.resumed = twig::WatchingStart(line, std::move(*opened));
    watching.emplace(
        page,
        [&page](const twig::Screen& screen, std::chrono::milliseconds most) {
          return page.WaitForKeyWithin(screen, most);
        },
        twig::kDefaultWatchPace, [&back_and_forward] { return back_and_forward->HasAhead(); });
    base = &*watching;
  } else if (opened) {
    settings.resumed = twig::ContinuationOf(*opened);
  }
  settings.navigate = [&back_and_forward](const twig::Key& key) {
    return back_and_forward->Handle(key);
  };
  settings.replayable = true;
  settings.keeper = &line;
  twig::DecoratorStack stack(*base, std::move(settings));
  back_and_forward.emplace(
      line, *stack.Resuming(), page, [](const std::vector<std::string>& /*lines*/) {}, none);
  twig::ListenerPair listeners(&parents, &kept);
  // A click on a framed parent of the History panel goes to that generation.
  page.SetGoTo([&back_and_forward](int generation) { back_and_forward->GoTo(generation); });
  back_and_forward->Run(stack.Top(), {{}, &listeners}, twig::TellPageBrood);
  page.SetGoTo(nullptr);
}

// The session the page opened, read as a kept session is read; one that cannot be read is said
// on the page, and a new session starts instead.
std::optional<twig::RecordedSession> OpenedSession() {
  const std::optional<std::string> text = twig::PageOpenedSession();
  if (!text) {
    return std::nullopt;
  }
  try {
    return twig::ParseKeptSession(*text);
  } catch (const twig::KeyScriptError& error) {
    twig::ReportProblemOnPage(std::string("The session cannot be read: ") + error.what() +
                              "; a new session starts.");
    return std::nullopt;
  }
}

// The link's genes first, as the command line's --genes comes before its keys.
std::vector<twig::Key> ScriptedKeys() {
  std::vector<twig::Key> keys = StartingGeneKeys();
  try {
    const std::vector<twig::Key> scripted = twig::ParseKeyScript(twig::PageScriptedKeys());
    keys.insert(keys.end(), scripted.begin(), scripted.end());
  } catch (const twig::KeyScriptError& error) {
    twig::ReportProblemOnPage(std::string("The scripted keys cannot be read: ") + error.what());
  }
  return keys;
}

// The page's settings (for tests, but for a link's genes): the scripted keys, the fixed clock,
// the trace. Only the first session gets them.
twig::StackSettings FirstSessionSettings() {
  twig::StackSettings settings{.keys = ScriptedKeys(), .clock = twig::PageFixedClock()};
  if (twig::PageWantsTrace()) {
    settings.trace.emplace("/trace");
  }
  return settings;
}

}  // namespace

int main() {
  try {
    ParentsToPage parents;
    twig::WebPlatform page(twig::PageWantsTrace(), twig::BroodPickRule());
    RunSessionWithBackAndForward(page, parents, FirstSessionSettings(), OpenedSession());
    for (;;) {
      OfferToStartAgain(page);
      RunSessionWithBackAndForward(page, parents, {});
    }
  } catch (const std::exception& error) {
    twig::ReportProblemOnPage(error.what());
    return 1;
  }
}
