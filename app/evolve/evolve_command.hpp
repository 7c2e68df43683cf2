#pragma once

#include <span>
#include <string_view>

namespace twig {

// `twiglings evolve`, given the arguments after "evolve": runs the experiment and writes what it
// was asked to; returns the exit status. Throws UsageError for arguments, inputs or outputs it
// cannot use, before anything is written.
int RunEvolveCommand(std::span<const std::string_view> arguments);

}  // namespace twig
