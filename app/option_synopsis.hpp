#pragma once

#include <string>

namespace CLI {
class Option;
}

namespace twig {

// The option's names and the name of its value as a user types them: "-o, --output FILE".
std::string OptionNames(const CLI::Option& option);
std::string OptionSynopsis(const CLI::Option& option);

}  // namespace twig
