/*
 * Spells out options and operands as text for the help and the manual page.
 */
#include "app/cli/option_synopsis.hpp"

#include <CLI/App.hpp>

namespace twig {

std::string OptionNames(const CLI::Option& option) {
  std::string names;
  for (const std::string& name : option.get_snames()) {
    names += "-" + name + ", ";
  }
  for (const std::string& name : option.get_lnames()) {
    names += "--" + name + ", ";
  }
  // Drops the last comma and space. With no names the subtraction wraps to a huge count, and
  // substr still returns an empty string.
  return names.substr(0, names.size() - 2);
}

std::string OptionSynopsis(const CLI::Option& option) {
  if (option.get_positional()) {
    return option.get_type_name();
  }
  const std::string names = OptionNames(option);
  return option.get_items_expected_max() == 0 ? names : names + " " + option.get_type_name();
}

// Each operand brings its own leading space, so callers append the result directly and a command
// without operands adds nothing.
std::string Operands(const CLI::App& command) {
  std::string operands;
  for (const CLI::Option* option :
       command.get_options([](const CLI::Option* option) { return option->get_positional(); })) {
    operands += " " + option->get_type_name();
  }
  return operands;
}

}  // namespace twig
