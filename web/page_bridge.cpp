#include "web/page_bridge.hpp"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>

#include "formats/screen_image.hpp"

namespace {

// clang-format off
EM_JS(void, JsShowScreen, (const std::uint8_t* grey, int size, int graphics, int row, int column,
                          int shape), {
  Module.page.showScreen(HEAPU8.subarray(grey, grey + size), graphics !== 0, row, column, shape);
});
EM_JS(char*, JsTakeTypedKey, (), { return allocateUTF8(Module.page.takeTypedKey()); });
EM_ASYNC_JS(void, JsWaitForKey, (), { await Module.page.keyTyped(); });
EM_JS(double, JsMilliseconds, (), { return performance.now(); });
EM_JS(int, JsTimeOfDay, (), { return Module.page.timeOfDay(); });
EM_JS(void, JsBell, (), { Module.page.bell(); });
EM_JS(void, JsCaptureCanvas, (), { Module.page.captureCanvas(); });
EM_JS(int, JsFixedClock, (), { return Module.page.settings.clock; });
EM_JS(char*, JsScriptedKeys, (), { return allocateUTF8(Module.page.settings.keys); });
EM_JS(int, JsWantsTrace, (), { return Module.page.settings.trace ? 1 : 0; });
EM_JS(void, JsReportProblem, (const char* text, int length), {
  Module.page.reportProblem(UTF8ToString(text, length));
});
EM_JS(void, JsSessionEnded, (), { Module.page.sessionEnded(); });
// clang-format on

std::string TakeString(char* text) {
  std::string taken(text);
  std::free(text);
  return taken;
}

twig::TimeOfDay FromHundredths(int hundredths) {
  return {hundredths / 360000, hundredths / 6000 % 60, hundredths / 100 % 60, hundredths % 100};
}

}  // namespace

namespace twig {

void ShowOnPage(const Screen& screen) {
  const ScreenImage image = RenderScreen(screen);
  const CursorPlace cursor = screen.Cursor();
  JsShowScreen(image.grey.data(), static_cast<int>(image.grey.size()),
               screen.Mode() == ScreenMode::Graphics ? 1 : 0, cursor.row,
               std::min(cursor.column, Screen::kColumns), static_cast<int>(screen.Shape()));
}

std::string TakeTypedKeyFromPage() { return TakeString(JsTakeTypedKey()); }

void WaitForKeyOnPage() { JsWaitForKey(); }

void YieldToPage() { emscripten_sleep(0); }

void SleepOnPage(int milliseconds) { emscripten_sleep(static_cast<unsigned>(milliseconds)); }

double PageMilliseconds() { return JsMilliseconds(); }

TimeOfDay PageTimeOfDay() { return FromHundredths(JsTimeOfDay()); }

void RingPageBell() { JsBell(); }

void CaptureCanvas() { JsCaptureCanvas(); }

std::optional<TimeOfDay> PageFixedClock() {
  const int hundredths = JsFixedClock();
  if (hundredths < 0) {
    return std::nullopt;
  }
  return FromHundredths(hundredths);
}

std::string PageScriptedKeys() { return TakeString(JsScriptedKeys()); }

bool PageWantsTrace() { return JsWantsTrace() != 0; }

void ReportProblemOnPage(std::string_view problem) {
  JsReportProblem(problem.data(), static_cast<int>(problem.size()));
}

void TellPageSessionEnded() { JsSessionEnded(); }

}  // namespace twig
