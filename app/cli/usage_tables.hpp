#pragma once

#include <string>

namespace CLI {
class App;
}

namespace twig {

// Markdown for the usage page: for the program and each subcommand, its usage line and
// description, then a table of its options.
std::string UsageTables(const CLI::App& program);

}  // namespace twig
