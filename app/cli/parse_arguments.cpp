#include "app/cli/parse_arguments.hpp"

#include <CLI/App.hpp>
#include <CLI/Error.hpp>
#include <algorithm>
#include <string>
#include <vector>

#include "formats/quoted_input.hpp"
#include "formats/usage_error.hpp"

namespace twig {

namespace {

// CLI11 starts the message of each error with the option's name: "--keys: 1 required TEXT
// missing", "headless was given a disallowed flag override", "--keys excludes --keys-file".
std::string OptionNamed(const CLI::ParseError& error) {
  const std::string_view message = error.what();
  return std::string(message.substr(0, message.find_first_of(": ")));
}

UsageError BothGiven(const CLI::ExcludesError& error) {
  const std::string_view message = error.what();
  const std::string other(message.substr(message.rfind(' ') + 1));
  return UsageError("give either " + OptionNamed(error) + " or " + other + ", not both");
}

// A missing value names the option in full, a flag given a value names it without its dashes.
const CLI::Option* FindOption(const CLI::App& app, const std::string& name) {
  for (const std::string& spelling : {name, "--" + name, "-" + name}) {
    if (const CLI::Option* option = app.get_option_no_throw(spelling)) {
      return option;
    }
  }
  return nullptr;
}

// A value can only be missing at the end, because an option always takes the next argument; a
// flag refuses every value but "true".
UsageError WrongValueCount(const CLI::App& app, const CLI::ArgumentMismatch& error) {
  const std::string name = OptionNamed(error);
  const CLI::Option* option = FindOption(app, name);
  if (option == nullptr) {
    return UsageError(error.what());
  }
  const bool flag = option->get_items_expected_max() == 0;
  return UsageError("option '" + option->get_name() +
                    (flag ? "' takes no value" : "' needs a value"));
}

UsageError UnknownOption(const std::string& option, std::string_view command) {
  const std::string prefix = command.empty() ? "" : std::string(command) + " ";
  return UsageError("unknown " + prefix + "option " + QuotedInput(option) + " (see " + prefix +
                    "--help)");
}

// CLI11 reads "--keys=" as "--keys" still waiting for its value; here it is the empty value, as
// "--keys ''" is.
bool HasEmptyValue(const CLI::App& app, std::string_view argument) {
  if (!argument.starts_with("--") || !argument.ends_with('=')) {
    return false;
  }
  const CLI::Option* option =
      app.get_option_no_throw(std::string(argument.substr(0, argument.size() - 1)));
  return option != nullptr && option->get_items_expected_max() > 0;
}

// CLI11 takes the arguments last first.
std::vector<std::string> LastFirst(const CLI::App& app,
                                   std::span<const std::string_view> arguments) {
  std::vector<std::string> spelled;
  for (const std::string_view argument : arguments) {
    if (HasEmptyValue(app, argument)) {
      spelled.emplace_back(argument.substr(0, argument.size() - 1));
      spelled.emplace_back();
    } else {
      spelled.emplace_back(argument);
    }
  }
  std::reverse(spelled.begin(), spelled.end());
  return spelled;
}

}  // namespace

void ParseArguments(CLI::App& app, std::span<const std::string_view> arguments,
                    std::string_view command) {
  std::vector<std::string> reversed = LastFirst(app, arguments);
  try {
    app.parse(reversed);
  } catch (const CLI::ExcludesError& error) {
    throw BothGiven(error);
  } catch (const CLI::ArgumentMismatch& error) {
    throw WrongValueCount(app, error);
  } catch (const CLI::ParseError& error) {
    throw UsageError(error.what());
  }
  const std::vector<std::string> unknown = app.remaining();
  if (!unknown.empty()) {
    throw UnknownOption(unknown.front(), command);
  }
}

}  // namespace twig
