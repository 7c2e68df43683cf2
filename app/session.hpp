#pragma once

#include <filesystem>
#include <optional>

#include "platform/platform.hpp"
#include "platform/png_file.hpp"

namespace twig {

struct SessionOutputs {
  std::optional<std::filesystem::path> screenshot;  // the screen as it last stood
  PngOptions png;
};

// Runs the program once on a platform, from the title to the switch back to the text screen;
// returns the exit status.
int RunSession(Platform& platform, const SessionOutputs& outputs);

}  // namespace twig
