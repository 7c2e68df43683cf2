/*
 * Repeats the offer to see one biomorph alone until the answer is not Y. ShowOneAlone clears the
 * brood to show the chosen one, then redraws it from the same genes and n, so the whole brood is
 * on the screen again when the caller goes on to choose a parent.
 */
#include "breeding/viewing_loop.hpp"

#include "console/answer_is.hpp"
#include "drawing/draw_brood.hpp"
#include "drawing/show_magnified.hpp"

namespace twig {

namespace {

void BlankTopRow(Console& console, int blanks) {
  console.Locate(1, 1);
  console.PrintText(std::string(static_cast<std::size_t>(blanks), ' '), true);
  // Printing the blanks moves the cursor, so it goes back to the start of the row for the prompt
  // that follows.
  console.Locate(1, 1);
}

void ShowOneAlone(Console& console, BranchTable& table, const GeneTable& genes, Integer n,
                  ParentChoiceListener* listener) {
  Integer chosen;
  do {
    console.BreakCheck();
    BlankTopRow(console, 55);
    chosen = console.PromptInteger(kWhichOnePrompt);
  } while (chosen < 1 || chosen > n);
  if (listener != nullptr) {
    listener->AloneShown(chosen);
  }
  console.ClearScreen();
  ShowMagnified(console, table, genes, chosen);
  BlankTopRow(console, 44);
  console.PromptLine("Press RETURN to continue ");
  console.ClearScreen();
  DrawBrood(console, table, genes, n);
  if (listener != nullptr) {
    listener->AloneClosed();
  }
}

}  // namespace

void RunViewingLoop(Console& console, BranchTable& table, const GeneTable& genes, Integer n,
                    std::string& answer, ParentChoiceListener* listener) {
  do {
    console.BreakCheck();
    BlankTopRow(console, 63);
    answer = console.PromptLine(kAloneQuestion);
    if (AnswerIs(answer, "Y")) {
      ShowOneAlone(console, table, genes, n, listener);
    }
  } while (AnswerIs(answer, "Y"));
}

}  // namespace twig
