/*
 * Turns the way a run ended into an exit status and saves any screenshot asked for on both ways
 * out.
 */
#include "app/session.hpp"

#include "app/exit_status.hpp"
#include "breeding/main_module.hpp"
#include "console/console.hpp"
#include "platform/screen_image.hpp"

namespace twig {

namespace {

void SaveScreenshot(const Console& console, const SessionOutputs& outputs) {
  if (outputs.screenshot) {
    WritePng(*outputs.screenshot, RenderScreen(console.GetScreen()), outputs.png);
  }
}

}  // namespace

int RunSession(Platform& platform, const SessionOutputs& outputs) {
  Console console(platform);
  int status = kNormalEnd;
  try {
    try {
      RunMainModule(console, outputs.lineage);
      console.MarkNormalEnd();
    } catch (const RuntimeFailure& failure) {
      status = kAfterFailureReport;
      // Still inside the outer try, so a SessionEnd thrown during the report is caught below and
      // its status replaces kAfterFailureReport.
      console.ReportFailure(failure);
    }
  } catch (const SessionEnd& end) {
    SaveScreenshot(console, outputs);
    return end.WhyEnded() == SessionEnd::Reason::KeysExhausted ? kKeysExhausted : kNormalEnd;
  }
  // Saved first, while the program's last screen still stands.
  SaveScreenshot(console, outputs);
  console.SwitchBackToTextScreen();
  return status;
}

}  // namespace twig
