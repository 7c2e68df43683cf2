/*
 * Builds a thread's workspace on its first call and keeps it until the thread ends.
 */
#include "drawing/growth_workspace.hpp"

namespace twig {

GrowthWorkspace& BroodWorkspace() {
  static thread_local GrowthWorkspace workspace;
  return workspace;
}

}  // namespace twig
