#pragma once

#include <string>
#include <string_view>

namespace CLI {
class App;
}

namespace twig {

// The manual page (man 1, roff) of `program` and its subcommands: the synopsis, the description,
// every option, and the closing paragraphs of --help, of which those that start "Name: " become
// sections of their own.
std::string ManualPage(const CLI::App& program, std::string_view version);

}  // namespace twig
