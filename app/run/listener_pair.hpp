/*
 * Lets one listener slot serve two listeners by passing each breeding event on, in a fixed order,
 * to those that are present.
 */
#pragma once

#include "breeding/parent_choice_listener.hpp"

namespace twig {

// Tells two listeners of everything, the first first; either may be absent.
class ListenerPair final : public ParentChoiceListener {
 public:
  // Holds plain pointers and deletes neither, so a listener given here must outlive the pair's use
  // of it.
  ListenerPair(ParentChoiceListener* first, ParentChoiceListener* second)
      : first_(first), second_(second) {}

  void StartingGenesSet(const GeneTable& genes) override {
    for (ParentChoiceListener* listener : {first_, second_}) {
      if (listener != nullptr) {
        listener->StartingGenesSet(genes);
      }
    }
  }
  void BroodDrawn(const GeneTable& genes, Integer n) override {
    for (ParentChoiceListener* listener : {first_, second_}) {
      if (listener != nullptr) {
        listener->BroodDrawn(genes, n);
      }
    }
  }
  void ParentAsked() override {
    for (ParentChoiceListener* listener : {first_, second_}) {
      if (listener != nullptr) {
        listener->ParentAsked();
      }
    }
  }
  // An exception from the first listener, such as a lineage file's WriteError, leaves the loop at
  // once, and the second is not told of that choice.
  void ParentChosen(Integer individual, const GeneTable& genes) override {
    for (ParentChoiceListener* listener : {first_, second_}) {
      if (listener != nullptr) {
        listener->ParentChosen(individual, genes);
      }
    }
  }

 private:
  ParentChoiceListener* first_;
  ParentChoiceListener* second_;
};

}  // namespace twig
