#pragma once

#include <filesystem>

#include "console/screen.hpp"

namespace twig {

// Writes numbered pictures of the screen into a directory: NNNN.txt, the mode, the cursor and the
// 25 rows as UTF-8 text, and beside it, for the graphics screen, NNNN.pbm with its pixels.
class TraceWriter {
 public:
  // Creates the directory if needed. Throws std::runtime_error when it cannot be created or
  // written into, so that a bad path stops the run before it starts.
  explicit TraceWriter(std::filesystem::path dir);

  // Throws std::runtime_error when a file cannot be written.
  void Write(const Screen& screen);

 private:
  std::filesystem::path dir_;
  int written_ = 0;
};

}  // namespace twig
