#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace twig {

// A file the run writes as it goes (the record and the lineage), opened only once every input
// has been checked. Each piece is written whole or not at all: when the system refuses part of
// one (disk full, file-size limit), a regular file is cut back to where the piece began, so it
// always ends at a whole key or line. Pipes and FIFOs work too; they are never sought.
class OutputFile {
 public:
  enum class Start : bool { Empty, AfterWhatIsThere };

  // `what` names the file in messages ("record file"). Throws UsageError when it cannot be opened.
  OutputFile(const std::filesystem::path& path, Start start, std::string_view what);
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();

  // True when nothing is in the file yet, or it is no file that holds anything (a pipe).
  bool HoldsNothing() const { return length_ == 0; }
  // True when the file holds text whose last line lacks its line break.
  bool EndsMidLine() const;

  // Throws WriteError, naming the file and the system's reason.
  void Write(std::string_view piece);

 private:
  std::filesystem::path path_;
  std::string what_;
  int descriptor_ = -1;
  off_t length_ = 0;  // of a regular file; stays 0 for a pipe
  bool regular_ = false;
};

// Checks, creating and changing nothing, that the path could be written: an existing file that
// takes writing, or a new name in a folder that takes new files. Throws UsageError with the
// system's reason.
void CheckWritable(const std::filesystem::path& path, std::string_view what);

}  // namespace twig
