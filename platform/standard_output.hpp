#pragma once

#include <string_view>

namespace twig {

// Puts /dev/null, opened for reading only, on any of descriptors 0, 1 and 2 that was closed when
// the program started, so that no file the run opens takes a standard stream's number (and a
// write to a closed standard output fails as it should).
void ReserveStandardDescriptors();

// Everything the program writes to standard output goes through here, so that a write that fails
// (a full disk, a closed pipe with SIGPIPE ignored, a closed descriptor) is noticed even when the
// run carries on, and is told once at the end.
void WriteStandardOutput(std::string_view text, bool flush);

// Flushes standard output; the system's reason (an errno) for the first write that failed, or 0.
int StandardOutputError();

}  // namespace twig
