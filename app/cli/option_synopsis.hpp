#pragma once

#include <string>

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace twig {

// The option's names and the name of its value as a user types them: "-o, --output FILE".
std::string OptionNames(const CLI::Option& option);
std::string OptionSynopsis(const CLI::Option& option);

// What a command takes besides its options, as its usage line names it: " SESSION.keys", or
// nothing.
std::string Operands(const CLI::App& command);

}  // namespace twig
