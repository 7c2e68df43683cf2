#pragma once

#include <filesystem>
#include <optional>

#include "breeding/parent_choice_listener.hpp"
#include "platform/platform.hpp"
#include "platform/png_file.hpp"

namespace twig {

struct SessionOutputs {
  std::optional<std::filesystem::path> screenshot;  // the screen as it last stood
  PngOptions png;
  ParentChoiceListener* lineage = nullptr;
};

// Runs the program once on a platform, from the title to the switch back to the text screen;
// returns the exit status.
int RunSession(Platform& platform, const SessionOutputs& outputs);

}  // namespace twig
