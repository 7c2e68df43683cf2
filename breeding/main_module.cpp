#include "breeding/main_module.hpp"

#include <string>

#include "breeding/fill_brood.hpp"
#include "breeding/run_generations.hpp"
#include "breeding/set_up_genes.hpp"
#include "breeding/title.hpp"
#include "drawing/branch_table.hpp"
#include "drawing/gene_table.hpp"

namespace twig {

void RunMainModule(Console& console, ParentChoiceListener* listener) {
  // The run's tables and answer live here and are lent to the steps.
  GeneTable genes;
  BranchTable table;
  std::string answer;
  ShowTitle(console);
  AskFirstQuestion(console, answer);
  SetUpGenes(console, genes, answer);
  if (listener != nullptr) {
    listener->StartingGenesSet(genes);
  }
  FillBrood(genes);
  RunGenerations(console, genes, table, answer, listener);
}

}  // namespace twig
