#include "app/option_synopsis.hpp"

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
  // Drops the last separator: "-o, --output, " becomes "-o, --output". With no names the length
  // wraps to a huge count, and substr yields the empty string.
  return names.substr(0, names.size() - 2);
}

std::string OptionSynopsis(const CLI::Option& option) {
  const std::string names = OptionNames(option);
  return option.get_items_expected_max() == 0 ? names : names + " " + option.get_type_name();
}

}  // namespace twig
