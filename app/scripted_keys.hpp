#pragma once

#include <vector>

#include "app/command_line.hpp"
#include "platform/platform.hpp"

namespace twig {

// The keys typed before the keyboard takes over: --keys, --keys-file, or, headless with neither,
// standard input. A script that cannot be read or parsed is a usage error.
std::vector<Key> LoadScriptedKeys(const CommandLine& line);

}  // namespace twig
