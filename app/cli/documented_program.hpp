#pragma once

#include <CLI/App.hpp>
#include <memory>

#include "app/cli/command_line.hpp"

namespace twig {

// The program with each subcommand under it, as --help, the manual page and the usage page
// describe it. Nothing is parsed into it.
class DocumentedProgram {
 public:
  DocumentedProgram();

  const CLI::App& App() const { return *app_; }

 private:
  CommandLine line_;
  std::unique_ptr<CLI::App> app_;
};

}  // namespace twig
