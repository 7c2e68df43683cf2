#pragma once

#include <memory>
#include <vector>

#include "app/command_line.hpp"
#include "platform/platform.hpp"

namespace twig {

// The platform the command line asks for, typing the scripted keys first, with its clock and trace.
std::unique_ptr<Platform> MakePlatform(const CommandLine& line, std::vector<Key> scripted_keys);

}  // namespace twig
