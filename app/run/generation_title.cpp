/*
 * Counts the broods as they are drawn and shows the count, 1 for the first, before the next
 * listener hears of the brood. The other events handled here are only passed on. Nothing sets the
 * count back, so a second run on the same object would count on.
 */
#include "app/run/generation_title.hpp"

#include <utility>

namespace twig {

GenerationTitle::GenerationTitle(std::function<void(int)> show_generation,
                                 ParentChoiceListener* next)
    : show_generation_(std::move(show_generation)), next_(next) {}

void GenerationTitle::StartDrawn(const GeneTable& genes) {
  if (next_ != nullptr) {
    next_->StartDrawn(genes);
  }
}

void GenerationTitle::BroodDrawn(const GeneTable& genes, Integer n) {
  show_generation_(++generation_);
  if (next_ != nullptr) {
    next_->BroodDrawn(genes, n);
  }
}

void GenerationTitle::ParentAsked() {
  if (next_ != nullptr) {
    next_->ParentAsked();
  }
}

void GenerationTitle::ParentChosen(Integer individual, const GeneTable& genes) {
  if (next_ != nullptr) {
    next_->ParentChosen(individual, genes);
  }
}

}  // namespace twig
