/*
 * Drives the run: row 1 is drawn alone, then each pass mutates, draws, offers viewing and asks for
 * a parent, with n held fixed within the pass.
 */
#include "breeding/run_generations.hpp"

#include "breeding/choose_parent.hpp"
#include "breeding/mutate.hpp"
#include "breeding/viewing_loop.hpp"
#include "drawing/draw_brood.hpp"

namespace twig {

void RunGenerations(Console& console, GeneTable& genes, BranchTable& table, std::string& answer,
                    ParentChoiceListener* listener) {
  answer = console.PromptLine("Press RETURN to show this biomorph ");
  console.ClearScreen();
  Integer n = 1;
  DrawBrood(console, table, genes, n);
  if (listener != nullptr) {
    listener->StartDrawn(genes);
  }
  console.Locate(1, 1);
  answer = console.PromptLine("Press RETURN to start ");
  n = genes.Get(1, Gene::OffspringCount);
  console.ClearScreen();

  do {
    console.BreakCheck();
    Mutate(console, genes, n);
    DrawBrood(console, table, genes, n);
    if (listener != nullptr) {
      listener->BroodDrawn(genes, n);
    }
    RunViewingLoop(console, table, genes, n, answer, listener);
    ChooseParent(console, genes, n, listener);
    // The new size is the chosen parent's own gene 1, which Mutate may have stepped, so broods can
    // grow or shrink; 0 is ChooseParent's end marker.
    n = genes.Get(1, Gene::OffspringCount);
    console.ClearScreen();
  } while (n != 0);
}

}  // namespace twig
