/*
 * Plays a session by queueing the answers to the program's questions before they are asked. The
 * constructor types the opening dialogue, BroodDrawn picks a parent while the genes are at hand,
 * and ParentAsked types that pick and records it. The queued lines must follow the order of the
 * program's questions exactly, as WaitForKey hands out keys without looking at the screen.
 */
#include "session/automatic_chooser.hpp"

#include <string>

namespace twig {

namespace {

constexpr Integer kDrawnAlone = 1;

}  // namespace

AutomaticChooser::AutomaticChooser(Platform& inner, const ChooserPlan& plan, RunGenerator& chooser)
    : PlatformDecorator(inner), plan_(plan), generator_(chooser) {
  if (plan.strategy == Strategy::SingleStep) {
    Type("n");
    Type("r");
  } else if (plan.start) {
    Type("y");
    for (const int gene : *plan.start) {
      Type(std::to_string(gene));
    }
  } else {
    Type("n");
    Type("");
  }
  Type("");  // "Press RETURN to show this biomorph"
  Type("");  // "Press RETURN to start"
}

Key AutomaticChooser::WaitForKey(const Screen& /*screen*/) {
  // Nothing queued ends the session instead of waiting.
  if (keys_.empty()) {
    throw SessionEnd(SessionEnd::Reason::KeysExhausted);
  }
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

void AutomaticChooser::StartingGenesSet(const GeneTable& genes) {
  if (plan_.strategy == Strategy::SingleStep) {
    // The single-step start is recorded as individual 0, though its genes are read from row 1.
    chosen_.push_back(Of(genes, 0, plan_.distance(genes, kDrawnAlone)));
    chosen_.back().generation = 1;
  }
}

void AutomaticChooser::BroodDrawn(const GeneTable& genes, Integer n) {
  Type("n");  // "Do you want to see any of these alone"
  // Single step never picks a parent; the other strategies stop on arrival or once enough parents
  // are recorded.
  const bool done = plan_.strategy == Strategy::SingleStep || Arrived() ||
                    static_cast<int>(chosen_.size()) >= plan_.generations;
  pending_.reset();
  if (!done) {
    // Kept until ParentAsked, which is given no genes to choose from.
    pending_ = Choose(genes, n);
  }
}

// Generations are counted as the program counts them, by the question of their parent.
void AutomaticChooser::ParentAsked() {
  ++asked_;
  // With no pick pending the answer is 0, and nothing is recorded.
  if (!pending_) {
    Type("0");
    return;
  }
  pending_->generation = asked_;
  chosen_.push_back(*pending_);
  Type(std::to_string(pending_->individual));
  pending_.reset();
}

ChosenIndividual AutomaticChooser::Choose(const GeneTable& genes, Integer n) {
  if (plan_.strategy == Strategy::Drift) {
    // Individuals are numbered from 1, hence the shift of the draw.
    const int drawn = 1 + generator_.Below(n.Value());
    return Of(genes, drawn, plan_.distance(genes, drawn));
  }
  int chosen = 1;
  int nearest = plan_.distance(genes, 1);
  for (int row = 2; row <= n.Value(); ++row) {
    // Only a strictly smaller distance replaces the choice, so ties keep the lowest row: distances
    // 5, 3, 3 choose row 2.
    if (const int distance = plan_.distance(genes, row); distance < nearest) {
      nearest = distance;
      chosen = row;
    }
  }
  return Of(genes, chosen, nearest);
}

ChosenIndividual AutomaticChooser::Of(const GeneTable& genes, int individual, int distance) {
  ChosenIndividual kept{0, distance, individual, {}};
  const Integer row = individual == 0 ? kDrawnAlone : Integer(individual);
  for (int gene = 1; gene <= GeneTable::kColumns; ++gene) {
    // The table counts genes from 1, the record from 0.
    kept.genes[gene - 1] = genes.Get(row, gene).Value();
  }
  return kept;
}

void AutomaticChooser::Type(std::string_view line) {
  for (const char c : line) {
    keys_.push_back({KeyCode::Character, static_cast<std::uint8_t>(c)});
  }
  // Enter follows every line, so an empty line is a bare Enter.
  keys_.push_back({KeyCode::Enter, 0});
}

}  // namespace twig
