#pragma once

#include <span>
#include <string_view>

namespace twig {

// `twiglings render`, given the arguments after "render": draws the gene sets with the program's
// own drawing code on a screen in memory and writes the picture; returns the exit status. Throws
// UsageError for arguments or genes it cannot use; genes whose drawing fails (a branch length
// beyond the 16-bit range) stop it with the RuntimeFailure of the drawing.
int RunRenderCommand(std::span<const std::string_view> arguments);

}  // namespace twig
