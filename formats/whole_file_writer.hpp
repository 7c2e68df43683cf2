#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "formats/whole_file.hpp"

namespace twig {

// A whole file written piece by piece, for an output too large to hold until its end. The pieces
// go to a fresh file in the destination's folder that Finish renames into place, so that a
// failure, or a stop signal whose handler removes the temporaries in flight, leaves the old file
// or none, and no temporary. Everything else is as WriteWholeFile: a device or a pipe takes the
// pieces as they come, as does an open descriptor's name, and an existing file in a folder that
// takes no new file is rewritten in place, which only works by holding the pieces until Finish.
// The constructor, Write and Finish throw WriteError naming the file and the system's reason.
class WholeFileWriter {
 public:
  // `what` names the file in messages ("table").
  WholeFileWriter(const std::filesystem::path& path, std::string_view what);
  WholeFileWriter(const WholeFileWriter&) = delete;
  WholeFileWriter& operator=(const WholeFileWriter&) = delete;
  ~WholeFileWriter();

  void Write(std::string_view piece);
  // Once, after the last piece: without it the old file stays as it was.
  void Finish();

 private:
  std::filesystem::path shown_;
  std::filesystem::path target_;
  std::string what_;
  std::optional<FreshFile> fresh_;
  int descriptor_ = -1;  // where the pieces go, unless held
  bool opened_here_ = false;
  bool holding_ = false;
  std::string held_;
};

}  // namespace twig
