#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "app/files/output_file.hpp"
#include "session/kept_line.hpp"

namespace twig {

// Keeps a line of play in the folder of kept sessions: a new file when the line starts (its first
// key or reading) and another for each branch, whose first part is the shared past. The abandoned
// future stays in the file before. A folder or disk that refuses is told once on stderr, and play
// goes on unkept.
class KeptSessionFiles final : public LineSink {
 public:
  explicit KeptSessionFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

  void Append(std::string_view piece) override;
  void Branch(std::string_view past) override;

  // The file being written, if one has been started.
  std::optional<std::filesystem::path> Current() const { return path_; }

 private:
  void Start();
  void Write(std::string_view piece);

  std::filesystem::path folder_;
  std::optional<std::filesystem::path> path_;
  std::optional<OutputFile> file_;
  bool refused_ = false;
};

// The --record file of a window session: it follows the line of play too, and at a branch it is
// written anew, whole, with the shared past.
class MirroredRecord final : public LineSink {
 public:
  // Throws UsageError when the file cannot be opened.
  explicit MirroredRecord(std::filesystem::path path);

  // Empties the file, as the record file is emptied once the run takes its first key.
  void Empty() { file_->Empty(); }

  void Append(std::string_view piece) override { file_->Write(piece); }
  void Branch(std::string_view past) override;

 private:
  std::filesystem::path path_;
  std::optional<OutputFile> file_;
};

}  // namespace twig
