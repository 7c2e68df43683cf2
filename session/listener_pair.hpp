#pragma once

#include "breeding/parent_choice_listener.hpp"

namespace twig {

// Tells two listeners of everything, the first first; either may be absent. Every event of the
// listener is passed on, so that a pairing never hides one from a listener that counts on it.
class ListenerPair final : public ParentChoiceListener {
 public:
  ListenerPair(ParentChoiceListener* first, ParentChoiceListener* second)
      : first_(first), second_(second) {}

  void StartingGenesSet(const GeneTable& genes) override {
    Tell(&ParentChoiceListener::StartingGenesSet, genes);
  }
  void StartDrawn(const GeneTable& genes) override {
    Tell(&ParentChoiceListener::StartDrawn, genes);
  }
  void BroodDrawn(const GeneTable& genes, Integer n) override {
    Tell(&ParentChoiceListener::BroodDrawn, genes, n);
  }
  void ParentAsked() override { Tell(&ParentChoiceListener::ParentAsked); }
  void AloneShown(Integer k) override { Tell(&ParentChoiceListener::AloneShown, k); }
  void AloneClosed() override { Tell(&ParentChoiceListener::AloneClosed); }
  void ParentChosen(Integer individual, const GeneTable& genes) override {
    Tell(&ParentChoiceListener::ParentChosen, individual, genes);
  }

 private:
  template <typename Event, typename... Arguments>
  void Tell(Event event, const Arguments&... arguments) {
    for (ParentChoiceListener* listener : {first_, second_}) {
      if (listener != nullptr) {
        (listener->*event)(arguments...);
      }
    }
  }

  ParentChoiceListener* first_;
  ParentChoiceListener* second_;
};

}  // namespace twig
