#include <chrono>
#include <string_view>

#include "console/console.hpp"

namespace twig {

namespace {

constexpr std::chrono::milliseconds kReportPause{400};
constexpr std::string_view kModuleName = "TWIGLG  ";

}  // namespace

void Console::ReportFailure(const RuntimeFailure& failure) {
  screen_.SetShape(CursorShape::Hidden);
  if (failure.Kind() == FailureKind::Break) {
    // Written at the cursor like any text, so past the end of a row it starts an ordinary line.
    output_.WriteRaw(FailureMessage(FailureKind::Break));
  } else {
    output_.ReportNewLine();
    output_.WriteReportText(FailureMessage(failure.Kind()));
    for (const std::string_view piece : std::initializer_list<std::string_view>{
             " in ", "line ", "No line number in ", "module ", kModuleName, " at address "}) {
      output_.WriteReportText(piece);
    }
    // The statement that was running names the place; before the first, the detecting service.
    const FailureLocation location =
        statement_.Known() ? FailureLocation::Of(statement_) : failure.Location();
    output_.WriteReportText(location.ToText());
    output_.ReportNewLine();
  }
  output_.ReportNewLine();
  output_.WriteReportText("Hit any key to return to system");
  platform_.Pause(kReportPause);
  platform_.DiscardTypeAhead();
  platform_.Snapshot(screen_);
  platform_.WaitForKey(screen_);
  output_.ReportNewLine();
}

void Console::MarkNormalEnd() { platform_.Snapshot(screen_); }

void Console::SwitchBackToTextScreen() {
  screen_.SetShape(CursorShape::Hidden);
  screen_.SetMode(ScreenMode::Text);
}

}  // namespace twig
