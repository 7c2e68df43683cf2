#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace twig {

// A file the run writes as it goes (the record and the lineage), opened only once every input
// has been checked. Each piece is written whole or not at all: when the system refuses part of
// one (disk full, file-size limit), a regular file is cut back to where the piece began, so it
// always ends at a whole key or line. Pipes and FIFOs work too; they are never sought. "-" and the
// names of open descriptors (/dev/stdout) are written into that descriptor. A regular file is
// locked for the run, so a second run sharing it is refused.
class OutputFile {
 public:
  // Empty: written from the start once Empty is called; AfterWhatIsThere: appended to.
  enum class Start : bool { Empty, AfterWhatIsThere };

  // `what` names the file in messages ("record file"). Throws UsageError when it cannot be opened
  // or another run holds it, StopRequested when a stop signal ends the wait for a FIFO's reader.
  OutputFile(const std::filesystem::path& path, Start start, std::string_view what);
  OutputFile(OutputFile&& other) noexcept;
  OutputFile& operator=(OutputFile&&) = delete;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();

  // Empties a regular file opened with Start::Empty. Apart from the constructor, so that the file
  // is held (locked) from the start of the run but emptied only once the run takes its first key.
  void Empty();

  // True when nothing is in the file yet, or it is no file that holds anything (a pipe).
  bool HoldsNothing() const { return length_ == 0; }
  // True when the file holds text whose last line lacks its line break. Throws UsageError when
  // what it holds cannot be read back (a file of mode 0222).
  bool EndsMidLine() const;
  // What a regular file holds now, in bytes; 0 for a pipe.
  off_t Length() const { return length_; }

  // Cuts a regular file back to `length`, which it held before; a pipe, which cannot take back
  // what it passed on, is left as it is. Throws WriteError.
  void CutBack(off_t length);

  // Throws WriteError, naming the file and the system's reason.
  void Write(std::string_view piece);

 private:
  std::filesystem::path path_;
  std::string what_;
  int descriptor_ = -1;
  bool owned_ = true;
  off_t length_ = 0;  // of a regular file; stays 0 for a pipe
  bool regular_ = false;
};

// Checks, creating and changing nothing, that the path could be written: an open descriptor's
// name, an existing file that takes writing and no other run holds, or a new name in a folder
// that takes new files. Throws UsageError with the system's reason.
void CheckWritable(const std::filesystem::path& path, std::string_view what);

// Checks that a file appended to can be read back where it holds something, as EndsMidLine
// needs. Throws UsageError.
void CheckReadableBack(const std::filesystem::path& path, std::string_view what);

// "-" or another open descriptor's name, a device, a FIFO or a socket: an output that takes any
// contents, whatever its name ends in.
bool IsStreamOutput(const std::filesystem::path& path);

}  // namespace twig
