#pragma once

#include <memory>

#include "app/command_line.hpp"
#include "platform/platform.hpp"

namespace twig {

// The platform the command line asks for, with its scripted keys, clock and trace.
std::unique_ptr<Platform> MakePlatform(const CommandLine& line);

}  // namespace twig
