#pragma once

#include <CLI/App.hpp>
#include <memory>
#include <span>
#include <string_view>

namespace twig {

// One subcommand of the program: `twiglings NAME ARGUMENTS...`.
struct Subcommand {
  std::string_view name;
  // Its declaration as --help, the manual page and the usage page describe it.
  std::unique_ptr<CLI::App> (*declaration)();
  // Runs it on the arguments after its name; returns the exit status.
  int (*run)(std::span<const std::string_view> arguments);
};

// The one list of subcommands: it drives the dispatch, --help, the manual page and the usage
// page. A new subcommand is a row here.
std::span<const Subcommand> Subcommands();

}  // namespace twig
