#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace CLI {
class App;
}

namespace twig {

// What `twiglings history` is asked to draw and where to put it.
struct HistoryArguments {
  bool help = false;
  std::filesystem::path session;
  std::filesystem::path output;
  bool svg = false;  // from the output's extension; PNG otherwise
};

// What history's options say, before their combination is checked.
struct HistoryOptions {
  HistoryArguments arguments;
  std::vector<std::string> sessions;
};

// The options of `twiglings history`, declared once; each value goes into `given` as it is read.
std::unique_ptr<CLI::App> DeclareHistory(HistoryOptions& given);

// The arguments after "history", accepted whole or refused with one UsageError.
HistoryArguments ParseHistoryArguments(std::span<const std::string_view> arguments);

std::string HistoryHelpText();

}  // namespace twig
