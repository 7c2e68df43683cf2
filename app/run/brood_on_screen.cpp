/*
 * Builds up one snapshot, brood_, from the events of a run, and hands it to show_ after each event
 * that changes it, before the next listener hears of that event. A drawn brood replaces the
 * individuals and their places, a chosen parent replaces the parent and the rows before, and an
 * individual shown alone is marked until it is closed. StartingGenesSet and ParentAsked change
 * nothing here and are only passed on.
 */
#include "app/run/brood_on_screen.hpp"

#include <utility>

#include "drawing/draw_brood.hpp"

namespace twig {

namespace {

// An individual's number is written just below the base of its stem.
constexpr int kBelowTheBase = 3;

}  // namespace

// Genes count from 1 in the table and from 0 in the set, so gene 9 lands at index 8.
GeneSet RowOf(const GeneTable& genes, Integer row) {
  GeneSet set{};
  for (Integer gene = 1; gene <= GeneTable::kColumns; ++gene) {
    set[static_cast<std::size_t>(gene.Value() - 1)] = genes.Get(row, gene);
  }
  return set;
}

BroodOnScreen::BroodOnScreen(std::function<void(const BroodGenes&)> show,
                             ParentChoiceListener* next)
    : show_(std::move(show)), next_(next) {}

// Every row holds the parent's genes 1 to 8 now, each with its own gene 9, until Mutate.
void BroodOnScreen::KeepRowsBefore(const GeneTable& genes) {
  brood_.before.clear();
  for (Integer row = 1; row <= GeneTable::kRows; ++row) {
    brood_.before.push_back(RowOf(genes, row));
  }
}

void BroodOnScreen::StartingGenesSet(const GeneTable& genes) {
  if (next_ != nullptr) {
    next_->StartingGenesSet(genes);
  }
}

void BroodOnScreen::StartDrawn(const GeneTable& genes) {
  KeepRowsBefore(genes);
  brood_.parent = RowOf(genes, 1);
  show_(brood_);
  if (next_ != nullptr) {
    next_->StartDrawn(genes);
  }
}

void BroodOnScreen::BroodDrawn(const GeneTable& genes, Integer n) {
  // Both lists are rebuilt together, so index 0 of each is row 1. The rows in before are left
  // alone, so the snapshot holds them beside the brood that followed.
  brood_.individuals.clear();
  brood_.places.clear();
  for (Integer row = 1; row <= n; ++row) {
    brood_.individuals.push_back(RowOf(genes, row));
    const Point base = GridPlace(row);
    brood_.places.push_back({base.x.Value(), base.y.Value() + kBelowTheBase});
  }
  ++brood_.generation;
  show_(brood_);
  if (next_ != nullptr) {
    next_->BroodDrawn(genes, n);
  }
}

void BroodOnScreen::ParentAsked() {
  if (next_ != nullptr) {
    next_->ParentAsked();
  }
}

void BroodOnScreen::AloneShown(Integer k) {
  brood_.alone = k.Value();
  show_(brood_);
  if (next_ != nullptr) {
    next_->AloneShown(k);
  }
}

void BroodOnScreen::AloneClosed() {
  brood_.alone.reset();
  show_(brood_);
  if (next_ != nullptr) {
    next_->AloneClosed();
  }
}

void BroodOnScreen::ParentChosen(Integer individual, const GeneTable& genes) {
  brood_.parent = RowOf(genes, individual);
  KeepRowsBefore(genes);
  show_(brood_);
  if (next_ != nullptr) {
    next_->ParentChosen(individual, genes);
  }
}

}  // namespace twig
