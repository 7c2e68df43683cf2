#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <string_view>

#include "console/screen.hpp"
#include "console/time_of_day.hpp"
#include "drawing/gene_table.hpp"
#include "platform/brood_genes.hpp"
#include "platform/pick_rule.hpp"

namespace twig {

// The calls between the program, which runs in a Web Worker, and web/core_worker.js, which posts
// what the program shows to the page and reads what the page sends from shared memory. Keys cross
// as the key notation, so the page needs no copy of the key codes.

// What the page sent: keys in the key notation, or a tap on a pixel of the screen.
struct PageInput {
  std::string keys;  // empty for a tap
  int x = 0;
  int y = 0;
  PickWay way = PickWay::Choose;  // a long press is a tap that shows the individual alone
  // A tap while the genes are shown only asks whose place the pixel is; it types nothing.
  bool look = false;
  // A click on a framed parent of the fossil record: to the brood of that generation (from 1), as
  // Back and Forward go, at the next wait for a key.
  std::optional<int> go_to;
};

// How a screen is shown: a picking screen lets a tap choose an individual; a kept one is kept by
// the page for the browser test; the text of a prompt's screen goes to the screen reader's mirror
// (frames of long drawing leave it out, for speed).
struct ShowingAs {
  bool picking = false;
  bool kept = false;
  bool with_text = false;
};

// Posts the screen's lit pixels, its ink and cursor, and perhaps its text to the page.
void ShowOnPage(const Screen& screen, ShowingAs as);
// Tells the page the worker is about to sleep until the page sends something.
void TellPageWaiting();

// The oldest input the page sent and the program has not taken, if there is one.
std::optional<PageInput> TakePageInput();
// Blocks the worker until the page has sent something (at once when it has).
void WaitForPageInput();
// The same, but for no longer than `milliseconds`.
void WaitForPageInputWithin(int milliseconds);
void SleepOnPage(int milliseconds);

TimeOfDay PageTimeOfDay();
void RingPageBell();
// The page raises this flag in the worker's memory to reach the next break check: a break key was
// typed, or a frame of long drawing is due.
void ShareAttentionWithPage(const std::atomic<bool>& flag);
void TellPageParentChosen(const GeneTable& genes);
// What the biomorphs on the screen are, with each one's genes as the Genes overlay lists them.
void TellPageBrood(const BroodGenes& brood);
// Whose place holds the pixel of the page's last look; none when no individual's does.
void TellPagePlace(std::optional<int> individual);

// Settings from the page's address, for tests only: a fixed clock, scripted keys, a trace.
std::optional<TimeOfDay> PageFixedClock();
std::string PageScriptedKeys();
// ?genes=G1,...,G8, the starting genes a link carries (not for tests only).
std::optional<std::string> PageStartingGenes();
bool PageWantsTrace();

// The session the page opened from its storage or a file, to continue it, and whether it is to be
// watched (?watch).
std::optional<std::string> PageOpenedSession();
bool PageWantsWatch();

// The page keeps the session in the browser's storage: a new kept session that starts with
// `text`, a piece more of the latest, the broods its line holds.
void StartKeptSessionOnPage(std::string_view text, int generations);
void KeepOnPage(std::string_view piece);
void TellPageKeptGenerations(int generations);

void ReportProblemOnPage(std::string_view problem);
// A session has ended and the screen offers to start again.
void TellPageSessionEnded();

}  // namespace twig
