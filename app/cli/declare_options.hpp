#pragma once

#include <CLI/App.hpp>
#include <functional>
#include <memory>
#include <string>

namespace twig {

// A command with the program's help layout and no options yet; `help` is set by -h or --help.
std::unique_ptr<CLI::App> NewCommand(const std::string& name, const std::string& description,
                                     bool& help);

// An option that takes one value, handed to `take` as soon as it is read, so that values given
// again replace or add to earlier ones in the order they were typed.
CLI::Option* AddValue(CLI::App& app, const std::string& names, const std::string& value_name,
                      const std::string& description,
                      const std::function<void(const std::string&)>& take);

// An option that takes no value.
CLI::Option* AddFlag(CLI::App& app, const std::string& names, bool& flag,
                     const std::string& description);

}  // namespace twig
