#include "drawing/magnification_fits.hpp"

#include "drawing/show_magnified.hpp"

namespace twig {

bool MagnificationFits(const GeneTable& genes, Integer individual, Single magnification) {
  BranchTable scratch;  // the drawing's own table is left as it is
  // The dry run's failure is its answer, not the end of the run, so it is caught here rather than
  // at the top.
  try {
    DrawMagnified(Pen::Dry(), scratch, genes, individual, magnification);
  } catch (const RuntimeFailure& failure) {
    return failure.Kind() != FailureKind::Overflow;
  }
  return true;
}

}  // namespace twig
