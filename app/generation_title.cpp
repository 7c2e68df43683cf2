#include "app/generation_title.hpp"

namespace twig {

GenerationTitle::GenerationTitle(WindowPlatform& window, ParentChoiceListener* next)
    : window_(window), next_(next) {
  window_.ShowGeneration(generation_);
}

void GenerationTitle::ParentChosen(Integer individual, const GeneTable& genes) {
  window_.ShowGeneration(++generation_);
  if (next_ != nullptr) {
    next_->ParentChosen(individual, genes);
  }
}

}  // namespace twig
