#pragma once

#include <optional>

#include "app/cli/command_line.hpp"
#include "app/files/input_file.hpp"
#include "formats/recorded_session.hpp"

namespace twig {

// The keys typed before the keyboard takes over, with the clock readings a recording gives back:
// the --genes typed first, then --keys, --keys-file, or, headless with neither, standard input. A
// file is read and parsed whole before the run, so that a bad one is a usage error; a stream (a
// pipe, a FIFO, a terminal) is only opened, and read as the program waits for keys.
struct Script {
  RecordedSession session;
  std::optional<InputFile> stream;
};

// Throws UsageError for a script that cannot be read or parsed. A keys file that stops in the
// middle of a key (a recording cut off by a full disk or a kill) gives the keys before the cut,
// with one line on stderr saying where it stopped.
Script LoadScript(const CommandLine& line);

// A recorded session read whole, from a file or a stream ("-" is standard input), for the tools
// that need all of it before they start; cut off as LoadScript says. Throws UsageError.
RecordedSession LoadRecording(const std::filesystem::path& path);

}  // namespace twig
