/*
 * Attaches render's declaration to the program's as a subcommand under "Commands".
 */
#include "app/documented_program.hpp"

namespace twig {

DocumentedProgram::DocumentedProgram() : app_(DeclareProgram(line_)) {
  app_->add_subcommand(DeclareRender(render_))->group("Commands");
}

}  // namespace twig
