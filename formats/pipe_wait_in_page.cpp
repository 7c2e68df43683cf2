#include "formats/pipe_wait.hpp"

namespace twig {

// The page writes only to its own files: nothing there waits for a reader.
bool CanBlock(int /*descriptor*/) { return false; }

bool WaitToTakeAPiece(int /*descriptor*/) { return true; }

}  // namespace twig
