#include "app/cli/subcommands.hpp"

#include <array>

#include "app/evolve/evolve_arguments.hpp"
#include "app/evolve/evolve_command.hpp"
#include "app/history/history_arguments.hpp"
#include "app/history/history_command.hpp"
#include "app/render/render_arguments.hpp"
#include "app/render/render_command.hpp"
#include "session/stop_signals.hpp"

namespace twig {

namespace {

// A declaration for the documentation alone: nothing is ever parsed into its options.
template <typename Options, std::unique_ptr<CLI::App> (*Declare)(Options&)>
std::unique_ptr<CLI::App> Described() {
  static Options options;
  return Declare(options);
}

// A tool whose outputs appear only whole has nothing to save: a stop signal ends it at once,
// removing the temporaries it was writing.
template <int (*Run)(std::span<const std::string_view>)>
int EndingAtOnceOnSignals(std::span<const std::string_view> arguments) {
  EndAtOnceOnStopSignals();
  return Run(arguments);
}

constexpr std::array kSubcommands = {
    Subcommand{"render", Described<RenderOptions, DeclareRender>,
               EndingAtOnceOnSignals<RunRenderCommand>},
    Subcommand{"history", Described<HistoryOptions, DeclareHistory>,
               EndingAtOnceOnSignals<RunHistoryCommand>},
    Subcommand{"evolve", Described<EvolveArguments, DeclareEvolve>,
               EndingAtOnceOnSignals<RunEvolveCommand>},
};

}  // namespace

std::span<const Subcommand> Subcommands() { return kSubcommands; }

}  // namespace twig
