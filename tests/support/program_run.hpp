#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "support/scratch_folder.hpp"

namespace twig::testing {

// Runs a shell command in the folder, where $T names the program; returns its exit status, or
// 128 + the signal that ended it.
inline int RunInFolder(const ScratchFolder& folder, const std::string& command) {
  const std::string line =
      "cd '" + folder.Path().string() + "' && T='" TWIGLINGS_BINARY "' && " + command;
  const int status = std::system(line.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace twig::testing
