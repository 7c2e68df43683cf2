#include "drawing/magnification_fits.hpp"

#include <memory>

#include "drawing/show_magnified.hpp"

namespace twig {

bool MagnificationFits(const GeneTable& genes, Integer individual, Single magnification) {
  // The drawing's own table is left as it is; the scratch one is kept off the stack, which is
  // small in the browser.
  const auto scratch = std::make_unique<BranchTable>();
  // The dry run's failure is its answer, not the end of the run, so it is caught here rather than
  // at the top.
  try {
    DrawMagnified(Pen::Dry(), *scratch, genes, individual, magnification);
  } catch (const RuntimeFailure& failure) {
    return failure.Kind() != FailureKind::Overflow;
  }
  return true;
}

}  // namespace twig
