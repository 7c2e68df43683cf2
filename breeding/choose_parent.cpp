/*
 * Asks for a parent and spreads its genes over the table, telling the listener before the first
 * prompt and after the copy.
 */
#include "breeding/choose_parent.hpp"

#include <string>

namespace twig {

void ChooseParent(Console& console, GeneTable& genes, Integer n, ParentChoiceListener* listener) {
  if (listener != nullptr) {
    listener->ParentAsked();
  }
  Integer chosen;
  do {
    console.BreakCheck();
    console.Locate(1, 1);
    console.PrintText(std::string(65, ' '), true);
    console.Locate(1, 1);
    chosen = console.PromptInteger(kChooseParentPrompt);
  } while (chosen > n || chosen < 0);

  if (chosen == 0) {
    genes.Set(1, Gene::OffspringCount, 0);
    return;
  }
  // The chosen row is also copied onto itself, which changes nothing, so the loop needs no
  // exception for it.
  for (Integer row = 1; row <= GeneTable::kRows; ++row) {
    console.BreakCheck();
    for (Integer gene = 1; gene <= 8; ++gene) {
      genes.Set(row, gene, genes.Get(chosen, gene));
    }
  }
  if (listener != nullptr) {
    listener->ParentChosen(chosen, genes);
  }
}

}  // namespace twig
