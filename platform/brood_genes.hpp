#pragma once

#include <optional>
#include <string>
#include <vector>

#include "console/number_text.hpp"
#include "formats/gene_set_file.hpp"

namespace twig {

// What the biomorphs on the screen are, as the program tells a front end (the window, the page)
// so that it can show their genes and keep one in the album. Never part of the screen itself.
// The rules below are defined here, as the window's module compiles them into itself.
struct BroodGenes {
  struct Place {
    int x;  // where the individual's number is written, in screen pixels
    int y;
  };

  std::vector<GeneSet> individuals;  // 1..n as the brood was drawn
  std::vector<GeneSet> before;       // each row before its mutation: its parent's genes 1 to 8
  std::vector<Place> places;         // 1..n
  std::optional<int> alone;          // the individual shown alone, while it is
  GeneSet parent{};                  // the brood's parent: the last one chosen, or the start
  int generation = 0;                // from 1 once a brood has been drawn

  bool Holds(std::optional<int> individual) const {
    return individual && *individual >= 1 &&
           static_cast<std::size_t>(*individual) <= individuals.size();
  }
};

// The individual whose genes are shown: the one shown alone, or the one under the pointer.
inline std::optional<int> IndividualShown(const BroodGenes& brood,
                                          std::optional<int> under_pointer) {
  if (brood.Holds(brood.alone)) {
    return brood.alone;
  }
  return brood.Holds(under_pointer) ? under_pointer : std::nullopt;
}

// The individual a front end keeps: the one under the pointer, or the one shown alone, or
// otherwise the brood's parent (the last one chosen).
inline GeneSet KeptIndividual(const BroodGenes& brood, std::optional<int> under_pointer) {
  for (const std::optional<int> individual : {under_pointer, brood.alone}) {
    if (brood.Holds(individual)) {
      return brood.individuals[static_cast<std::size_t>(*individual - 1)];
    }
  }
  return brood.parent;
}

// Its nine genes, one line each, numbered as the magnified view numbers them (" 1  :  6 "), a
// gene that its mutation changed from the parent marked " <".
inline std::vector<std::string> GeneLines(const BroodGenes& brood, int individual) {
  const auto row = static_cast<std::size_t>(individual - 1);
  const GeneSet& genes = brood.individuals.at(row);
  const bool known_parent = row < brood.before.size();
  std::vector<std::string> lines;
  for (std::size_t gene = 0; gene < genes.size(); ++gene) {
    std::string line =
        NumberText(Integer(static_cast<int>(gene) + 1)) + " : " + NumberText(genes[gene]);
    if (known_parent && genes[gene] != brood.before[row][gene]) {
      line += " <";
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace twig
