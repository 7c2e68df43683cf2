#include "app/history/fossil_record_rows.hpp"

#include "app/history/gene_changes.hpp"

namespace twig {

namespace {

// "The record stops here" or "Then the failure report: Overflow" and the like; empty at a normal
// end.
std::string ClosingNote(const SessionHistory& history) {
  switch (history.ending) {
    case SessionEnding::Normal:
      return {};
    case SessionEnding::KeysRanOut:
      return "The record stops here";
    case SessionEnding::FailureReport:
      return "Then the failure report: " + history.failure;
  }
  return {};
}

FossilRow StartRow(const GeneTable& start) {
  return {0, &start, 1, std::nullopt, GenesLine("Start", ChangesFrom(start, start, 1), false)};
}

FossilRow GenerationRow(const SessionHistory& history, int number) {
  const BredGeneration& bred = history.generations[static_cast<std::size_t>(number) - 1];
  FossilRow row{number, &bred.genes, bred.brood_size, bred.chosen, {}};
  if (bred.chosen) {
    const GeneTable& before =
        number == 1 ? *history.start
                    : *history.generations[static_cast<std::size_t>(number) - 2].after_choice;
    row.genes_line = GenesLine("Parent " + std::to_string(*bred.chosen),
                               ChangesFrom(before, bred.genes, *bred.chosen), true);
  }
  return row;
}

}  // namespace

FossilRecord RecordOf(const SessionHistory& history, int from, int to) {
  FossilRecord record;
  // A run that failed before its first brood is its note alone.
  if (history.generations.empty()) {
    record.note = ClosingNote(history);
    return record;
  }
  for (int number = from; number <= to; ++number) {
    record.rows.push_back(number == 0 ? StartRow(*history.start) : GenerationRow(history, number));
  }
  if (to == static_cast<int>(history.generations.size())) {
    record.note = ClosingNote(history);
  }
  return record;
}

}  // namespace twig
