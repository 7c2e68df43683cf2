#include "pictures/fossil_record_rows.hpp"

#include <algorithm>

#include "pictures/gene_changes.hpp"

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

// Rows counted from 0, the starting biomorph; a run that failed before its first brood has none.
int RowsHeld(const SessionHistory& history) {
  return history.generations.empty() ? 0 : static_cast<int>(history.generations.size()) + 1;
}

bool SameGenes(const GeneTable& one, const GeneTable& other, int rows) {
  for (Integer row = 1; row <= rows; ++row) {
    for (Integer gene = 1; gene <= GeneTable::kColumns; ++gene) {
      if (one.Get(row, gene) != other.Get(row, gene)) {
        return false;
      }
    }
  }
  return true;
}

bool SameRow(const SessionHistory& one, const SessionHistory& other, int number) {
  if (number == 0) {
    return SameGenes(*one.start, *other.start, 1);
  }
  const BredGeneration& a = one.generations[static_cast<std::size_t>(number) - 1];
  const BredGeneration& b = other.generations[static_cast<std::size_t>(number) - 1];
  return a.brood_size == b.brood_size && a.chosen == b.chosen &&
         SameGenes(a.genes, b.genes, a.brood_size);
}

FossilRow RowOf(const SessionHistory& history, int number) {
  if (number == 0) {
    const GeneTable& start = *history.start;
    return {
        {}, 0, &start, 1, std::nullopt, GenesLine("Start", ChangesFrom(start, start, 1), false)};
  }
  const BredGeneration& bred = history.generations[static_cast<std::size_t>(number) - 1];
  FossilRow row{{}, number, &bred.genes, bred.brood_size, bred.chosen, {}};
  if (bred.chosen) {
    const GeneTable& before =
        number == 1 ? *history.start
                    : *history.generations[static_cast<std::size_t>(number) - 2].after_choice;
    row.genes_line = GenesLine("Parent " + std::to_string(*bred.chosen),
                               ChangesFrom(before, bred.genes, *bred.chosen), true);
  }
  return row;
}

class TreeBuilder {
 public:
  TreeBuilder(const std::vector<RecordedBranch>& branches, int from, int to)
      : branches_(branches), from_(from), to_(to) {
    record_.columns = static_cast<int>(branches.size());
  }

  // The branches of a group share every row before `number`; the group's columns start at
  // `column`, one per branch, and the rows they go on sharing stand in the first.
  void Place(const std::vector<std::size_t>& group, int number, int column) {
    const SessionHistory& first = History(group.front());
    while (number < RowsHeld(first) &&
           std::all_of(group.begin(), group.end(),
                       [&](std::size_t branch) { return Shares(branch, first, number); })) {
      Draw(first, number++, column);
    }
    for (const std::vector<std::size_t>& part : Parted(group, number)) {
      if (number < RowsHeld(History(part.front()))) {
        Place(part, number, column);
      } else {
        Close(part.front(), number, column);
      }
      column += static_cast<int>(part.size());
    }
  }

  FossilRecord Take() { return std::move(record_); }

 private:
  const SessionHistory& History(std::size_t branch) const { return *branches_[branch].history; }

  bool Shares(std::size_t branch, const SessionHistory& with, int number) const {
    return number < RowsHeld(History(branch)) && SameRow(History(branch), with, number);
  }

  // The group split where its branches part: those with the same row together, in the order
  // given, and each branch that has no such row alone.
  std::vector<std::vector<std::size_t>> Parted(const std::vector<std::size_t>& group,
                                               int number) const {
    std::vector<std::vector<std::size_t>> parts;
    for (const std::size_t branch : group) {
      const auto same = std::find_if(parts.begin(), parts.end(), [&](const auto& part) {
        return number < RowsHeld(History(branch)) && Shares(part.front(), History(branch), number);
      });
      if (same == parts.end()) {
        parts.push_back({branch});
      } else {
        same->push_back(branch);
      }
    }
    return parts;
  }

  void Draw(const SessionHistory& history, int number, int column) {
    if (number < from_ || number > to_) {
      return;
    }
    FossilRow row = RowOf(history, number);
    row.slot = {number - from_, column};
    record_.rows.push_back(std::move(row));
  }

  // The branch's note under its last row, once the range reaches that far.
  void Close(std::size_t branch, int rows, int column) {
    if (rows - 1 > to_) {
      return;
    }
    std::string text = ClosingNote(History(branch));
    if (branches_.size() > 1) {
      text = branches_[branch].name + (text.empty() ? "" : ": " + text);
    }
    if (!text.empty()) {
      record_.notes.push_back({{std::max(0, rows - from_), column}, text});
    }
  }

  const std::vector<RecordedBranch>& branches_;
  int from_;
  int to_;
  FossilRecord record_;
};

}  // namespace

FossilRecord RecordOf(const std::vector<RecordedBranch>& branches, int from, int to) {
  TreeBuilder builder(branches, from, to);
  std::vector<std::size_t> all(branches.size());
  for (std::size_t branch = 0; branch < all.size(); ++branch) {
    all[branch] = branch;
  }
  builder.Place(all, 0, 0);
  return builder.Take();
}

}  // namespace twig
