#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/time_of_day.hpp"
#include "pictures/fossil_record_rows.hpp"

namespace CLI {
class App;
}

namespace twig {

// What `twiglings history` is asked to draw and where to put it.
struct HistoryArguments {
  bool help = false;
  std::vector<std::filesystem::path> sessions;  // one, or the branches of one tree
  std::filesystem::path output;
  bool svg = false;                // from the output's extension; PNG otherwise
  std::optional<TimeOfDay> clock;  // for readings the record does not hold
  Cells cells = Cells::Alone;
  int from = 0;                   // the first row drawn: 0 is the starting biomorph
  std::optional<int> to;          // the last, the session's last generation unless given
  bool aspect_corrected = false;  // square pixels: the default, still accepted
  bool display_pixels = false;    // PNG: the screen's own pixels, not square ones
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
