#include "breeding/viewing_loop.hpp"

#include "console/answer_is.hpp"
#include "drawing/draw_brood.hpp"
#include "drawing/show_magnified.hpp"

namespace twig {

namespace {

void BlankTopRow(Console& console, int blanks) {
  console.Locate(1, 1);
  console.PrintText(std::string(static_cast<std::size_t>(blanks), ' '), true);
  console.Locate(1, 1);
}

void ShowOneAlone(Console& console, BranchTable& table, const GeneTable& genes, Integer n) {
  Integer chosen;
  do {
    console.BreakCheck();
    BlankTopRow(console, 55);
    chosen = console.PromptInteger(kWhichOnePrompt);
  } while (chosen < 1 || chosen > n);
  console.ClearScreen();
  ShowMagnified(console, table, genes, chosen);
  BlankTopRow(console, 44);
  console.PromptLine("Press RETURN to continue ");
  console.ClearScreen();
  DrawBrood(console, table, genes, n);
}

}  // namespace

void RunViewingLoop(Console& console, BranchTable& table, const GeneTable& genes, Integer n,
                    std::string& answer) {
  do {
    console.BreakCheck();
    BlankTopRow(console, 63);
    answer = console.PromptLine("Do you want to see any of these alone ");
    if (AnswerIs(answer, "Y")) {
      ShowOneAlone(console, table, genes, n);
    }
  } while (AnswerIs(answer, "Y"));
}

}  // namespace twig
