#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/command_line.hpp"

namespace twig {

template <typename Target>
using OptionWithValue = std::function<void(Target&, std::string_view)>;

// Reads the arguments left to right: an option of `with_values` takes the next argument, or what
// follows "=" in "--name=value"; anything else goes to `set_flag`, which refuses what it does not
// know. Throws UsageError.
template <typename Target>
void ReadOptions(std::span<const std::string_view> arguments,
                 const std::map<std::string_view, OptionWithValue<Target>>& with_values,
                 const std::function<void(Target&, std::string_view)>& set_flag, Target& target) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string_view option = arguments[i];
    std::optional<std::string_view> value;
    if (const auto equals = option.find('='); option.starts_with("--") && equals != option.npos) {
      value = option.substr(equals + 1);
      option = option.substr(0, equals);
    }
    const auto found = with_values.find(option);
    if (found == with_values.end()) {
      if (value) {
        throw UsageError("option '" + std::string(option) + "' takes no value");
      }
      set_flag(target, option);
      continue;
    }
    if (!value) {
      if (i + 1 == arguments.size()) {
        throw UsageError("option '" + std::string(option) + "' needs a value");
      }
      value = arguments[++i];
    }
    found->second(target, *value);
  }
}

}  // namespace twig
