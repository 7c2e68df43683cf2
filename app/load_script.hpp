#pragma once

#include <vector>

#include "app/command_line.hpp"
#include "formats/recorded_session.hpp"

namespace twig {

// The keys typed before the keyboard takes over, with the clock readings a recording gives back:
// --keys, --keys-file, or, headless with neither, standard input. A script that cannot be read or
// parsed is a usage error.
RecordedSession LoadScript(const CommandLine& line);

}  // namespace twig
