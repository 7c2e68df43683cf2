#pragma once

#include "app/cli/manual_page.hpp"

namespace twig {

// The program's manual beyond its options: how to play, the genes (from the gene set-up's legend
// and the default genes), the files it reads and writes, and examples.
ManualSections ProgramManualSections();

}  // namespace twig
