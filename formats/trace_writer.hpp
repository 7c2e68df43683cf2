#pragma once

#include <filesystem>
#include <string>

#include "console/screen.hpp"

namespace twig {

// Writes numbered pictures of the screen into a directory: NNNN.txt, the mode, the cursor and the
// 25 rows as UTF-8 text, and beside it, for the graphics screen, NNNN.pbm with its pixels.
//
// The directory holds one run: before the first snapshot, the snapshot files of an earlier run are
// removed, and nothing else is touched. A file is an earlier run's snapshot only if its name fits
// (four or more digits, then .txt or .pbm) and it is a regular file that starts as a snapshot
// does: a text snapshot's first line, or a PBM's "P4\n640 200". Any other file is left alone, and
// a snapshot that would take its name fails rather than replace it.
// Numbers have four digits; when a run reaches snapshot 10,000, every earlier snapshot is renamed
// to five digits (and so on at 100,000), so that a sorted listing is always the session's order.
// The names a trace folder's snapshots take, and so the names the first snapshot removes.
bool IsSnapshotName(const std::string& name);

class TraceWriter {
 public:
  // Creates the directory if needed and locks it for the run. Throws std::runtime_error when it
  // cannot be created or written into, another run holds it, or it holds a directory named like a
  // snapshot, so that a bad path stops the run before it starts.
  explicit TraceWriter(std::filesystem::path dir);
  TraceWriter(TraceWriter&& other) noexcept;
  TraceWriter& operator=(TraceWriter&&) = delete;
  TraceWriter(const TraceWriter&) = delete;
  TraceWriter& operator=(const TraceWriter&) = delete;
  ~TraceWriter();

  // Throws WriteError when a file cannot be written.
  void Write(const Screen& screen);

 private:
  void RemoveEarlierRun() const;
  void Widen();
  void WriteSnapshot(const std::filesystem::path& path, const Screen& screen) const;

  std::filesystem::path dir_;
  int lock_ = -1;  // the directory, open for its lock
  int written_ = 0;
  int digits_ = 4;
  int first_too_big_ = 10000;  // the first number that needs more digits than digits_
};

}  // namespace twig
