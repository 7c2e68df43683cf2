#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/session.hpp"
#include "console/console.hpp"
#include "formats/key_script.hpp"
#include "web/page_bridge.hpp"
#include "web/web_platform.hpp"

namespace {

// Where the desktop program would give the machine back, the page has nothing to return to.
void OfferToStartAgain(twig::Platform& platform) {
  twig::Console console(platform);
  console.Locate(12, 30);
  console.PrintText("The program has ended.");
  console.Locate(14, 26);
  console.PrintText("Press any key to start again.");
  twig::TellPageSessionEnded();
  platform.DiscardTypeAhead();
  platform.WaitForKey(console.GetScreen());
}

std::vector<twig::Key> ScriptedKeys() {
  try {
    return twig::ParseKeyScript(twig::PageScriptedKeys());
  } catch (const twig::KeyScriptError& error) {
    twig::ReportProblemOnPage(std::string("The scripted keys cannot be read: ") + error.what());
    return {};
  }
}

}  // namespace

int main() {
  try {
    std::vector<twig::Key> scripted = ScriptedKeys();
    std::optional<twig::TraceWriter> trace;
    if (twig::PageWantsTrace()) {
      trace.emplace("/trace");
    }
    const std::optional<twig::TimeOfDay> clock = twig::PageFixedClock();
    // Only the first run gets the scripted keys and the trace: a test drives one session.
    for (;;) {
      twig::WebPlatform platform(std::exchange(scripted, {}), clock,
                                 std::exchange(trace, std::nullopt));
      twig::RunSession(platform, {});
      OfferToStartAgain(platform);
    }
  } catch (const std::exception& error) {
    twig::ReportProblemOnPage(error.what());
    return 1;
  }
}
