#pragma once

#include <span>
#include <string_view>

namespace CLI {
class App;
}

namespace twig {

// Reads the arguments into the options declared on `app`, left to right, each value taken as it is
// read. Whatever the declaration refuses becomes one UsageError of one line; `command` is the
// subcommand's name ("" for the program itself), which the message about an unknown option names.
void ParseArguments(CLI::App& app, std::span<const std::string_view> arguments,
                    std::string_view command);

}  // namespace twig
