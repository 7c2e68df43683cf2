/*
 * Keeps a file in step with a session that may be replayed, comparing each new line with the text
 * already written and cutting the file back where the two part.
 */
#include "app/run/session_lines.hpp"

#include <utility>

namespace twig {

SessionLines::SessionLines(OutputFile file, std::string_view header) : file_(std::move(file)) {
  if (file_.EndsMidLine()) {
    file_.Write("\n");
  }
  if (file_.HoldsNothing()) {
    file_.Write(std::string(header) + '\n');
  }
  start_ = file_.Length();
}

void SessionLines::Write(std::string_view line) {
  const std::string piece = std::string(line) + '\n';
  if (taken_ < written_.size()) {
    // With lines a and b written (4 bytes), a replayed a moves taken_ from 0 to 2; an x next cuts
    // b off and is appended.
    if (written_.compare(taken_, piece.size(), piece) == 0) {
      taken_ += piece.size();
      return;
    }
    CutHere();
  }
  file_.Write(piece);
  written_ += piece;
  taken_ = written_.size();
}

void SessionLines::End() {
  if (taken_ < written_.size()) {
    CutHere();
  }
}

void SessionLines::CutHere() {
  file_.CutBack(start_ + static_cast<off_t>(taken_));
  written_.resize(taken_);
}

}  // namespace twig
