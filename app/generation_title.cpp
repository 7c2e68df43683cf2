/*
 * Counts the broods as they are drawn and shows each new number in the window before forwarding
 * the event, so the first brood is generation 1.
 */
#include "app/generation_title.hpp"

namespace twig {

GenerationTitle::GenerationTitle(WindowPlatform& window, ParentChoiceListener* next)
    : window_(window), next_(next) {}

void GenerationTitle::BroodDrawn(const GeneTable& genes, Integer n) {
  window_.ShowGeneration(++generation_);
  if (next_ != nullptr) {
    next_->BroodDrawn(genes, n);
  }
}

void GenerationTitle::ParentChosen(Integer individual, const GeneTable& genes) {
  if (next_ != nullptr) {
    next_->ParentChosen(individual, genes);
  }
}

}  // namespace twig
