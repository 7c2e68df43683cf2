/*
 * Attaches each subcommand's declaration to the program's own; app_ refers to line_, which
 * therefore has to be constructed first.
 */
#include "app/cli/documented_program.hpp"

#include "app/cli/subcommands.hpp"

namespace twig {

DocumentedProgram::DocumentedProgram() : app_(DeclareProgram(line_)) {
  for (const Subcommand& subcommand : Subcommands()) {
    app_->add_subcommand(subcommand.declaration())->group("Commands");
  }
}

}  // namespace twig
