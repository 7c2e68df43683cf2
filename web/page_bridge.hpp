#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/screen.hpp"
#include "console/time_of_day.hpp"

namespace twig {

// The calls between the program and web/page.js, which owns the canvas, the keyboard and the
// sound. Keys cross as the key notation, so the page needs no copy of the key codes.

// Draws the screen on the canvas and places the input cursor over it.
void ShowOnPage(const Screen& screen);

// The oldest key typed and not yet taken, in the key notation; empty when there is none.
std::string TakeTypedKeyFromPage();
// Returns to the browser until the page has a typed key (or at once when it has one).
void WaitForKeyOnPage();
// Returns to the browser for its events and painting, then goes on at once.
void YieldToPage();
void SleepOnPage(int milliseconds);
double PageMilliseconds();

TimeOfDay PageTimeOfDay();
void RingPageBell();
// Keeps the canvas as it stands now, for the browser test.
void CaptureCanvas();

// Settings from the page's address, for tests only: a fixed clock, scripted keys, a trace.
std::optional<TimeOfDay> PageFixedClock();
std::string PageScriptedKeys();
bool PageWantsTrace();

void ReportProblemOnPage(std::string_view problem);
// A session has ended and the screen offers to start again.
void TellPageSessionEnded();

}  // namespace twig
