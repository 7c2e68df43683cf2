#include "app/cli/subcommands.hpp"

#include <array>

#include "app/history/history_arguments.hpp"
#include "app/history/history_command.hpp"
#include "app/render/render_arguments.hpp"
#include "app/render/render_command.hpp"

namespace twig {

namespace {

// A declaration for the documentation alone: nothing is ever parsed into its options.
template <typename Options, std::unique_ptr<CLI::App> (*Declare)(Options&)>
std::unique_ptr<CLI::App> Described() {
  static Options options;
  return Declare(options);
}

constexpr std::array kSubcommands = {
    Subcommand{"render", Described<RenderOptions, DeclareRender>, RunRenderCommand},
    Subcommand{"history", Described<HistoryOptions, DeclareHistory>, RunHistoryCommand},
};

}  // namespace

std::span<const Subcommand> Subcommands() { return kSubcommands; }

}  // namespace twig
