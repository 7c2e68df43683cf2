/*
 * Runs the main module on a console and turns the way it ends, by return, runtime failure, session
 * end or stop signal, into an exit status, handing over the last screen on the way.
 */
#include "session/run_session.hpp"

#include "breeding/main_module.hpp"
#include "console/console.hpp"
#include "session/exit_status.hpp"
#include "session/stop_requested.hpp"

namespace twig {

namespace {

void KeepLastScreen(const Console& console, const SessionOutputs& outputs) {
  if (outputs.last_screen) {
    outputs.last_screen(console.GetScreen());
  }
}

// A failure report that was showing keeps its status when the window closes or a signal comes.
int StatusOfEnd(int status, int otherwise) {
  return status == kAfterFailureReport ? status : otherwise;
}

}  // namespace

int RunSession(Platform& platform, const SessionOutputs& outputs) {
  Console console(platform);
  int status = kNormalEnd;
  try {
    // Two levels are needed because ReportFailure can itself end in SessionEnd or StopRequested,
    // which a handler beside it would not catch. The status is set before the report, so the outer
    // handlers know that one was showing.
    try {
      RunMainModule(console, outputs.lineage);
      console.MarkNormalEnd();
    } catch (const RuntimeFailure& failure) {
      status = kAfterFailureReport;
      console.ReportFailure(failure);
    }
  } catch (const SessionEnd& end) {
    KeepLastScreen(console, outputs);
    // Running out of keys outranks a failure report: it gives kKeysExhausted whatever the status
    // was.
    return end.WhyEnded() == SessionEnd::Reason::KeysExhausted ? kKeysExhausted
                                                               : StatusOfEnd(status, kNormalEnd);
  } catch (const StopRequested& stop) {
    KeepLastScreen(console, outputs);
    return StatusOfEnd(status, kStoppedBySignal + stop.Signal());
  }
  KeepLastScreen(console, outputs);
  console.SwitchBackToTextScreen();
  return status;
}

}  // namespace twig
