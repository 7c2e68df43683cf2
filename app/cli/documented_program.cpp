#include "app/cli/documented_program.hpp"

namespace twig {

// A subcommand is documented by adding its declaration here, beside render's.
DocumentedProgram::DocumentedProgram() : app_(DeclareProgram(line_)) {
  app_->add_subcommand(DeclareRender(render_))->group("Commands");
  app_->add_subcommand(DeclareHistory(history_))->group("Commands");
  app_->add_subcommand(DeclareEvolve(evolve_))->group("Commands");
}

}  // namespace twig
