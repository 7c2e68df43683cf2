#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "app/files/output_file.hpp"

namespace twig {

// The lines by which a file describes a session (its lineage, its broods), appended to the file
// under a header when it holds nothing yet; a file whose last line lacks its line break gets one
// first. The file describes the session as it stands: Back and Forward run the session again
// from its start, and its lines come again. Those that the file holds from the run before are
// passed over while they agree; the first that differs cuts the file back to where it stood
// before that line, and the run goes on from there. When the session ends, what a longer run
// before it wrote beyond its end goes too. Only what this program wrote is ever cut. A pipe
// cannot take back what it passed on: it gets the lines from the first that differs after the
// old ones.
class SessionLines {
 public:
  SessionLines(OutputFile file, std::string_view header);

  // The session runs again from its start.
  void StartAgain() { taken_ = 0; }
  // One line, without its line break. Throws WriteError when the file no longer takes writing.
  void Write(std::string_view line);
  // The session has ended where the present run stands.
  void End();

 private:
  // Drops what this run has not reached of the lines written before.
  void CutHere();

  OutputFile file_;
  // Where this program's lines begin in the file.
  off_t start_ = 0;
  // Every line this program has written and the file still holds, each with its line break.
  std::string written_;
  // How much of `written_` the present run has written again.
  std::size_t taken_ = 0;
};

}  // namespace twig
