#pragma once

#include <span>
#include <string_view>

namespace twig {

// `twiglings history`, given the arguments after "history": replays a recorded session headless
// and draws its fossil record, one row per generation, into a PNG or SVG file; returns the exit
// status. Throws UsageError for arguments, a record or an output it cannot use, before anything
// is written.
int RunHistoryCommand(std::span<const std::string_view> arguments);

}  // namespace twig
