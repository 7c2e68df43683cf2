#include "app/command_line.hpp"

#include <functional>
#include <map>

namespace twig {

namespace {

int TwoDigits(std::string_view text, std::size_t at, int limit, std::string_view clock) {
  const char high = text[at];
  const char low = text[at + 1];
  if (high < '0' || high > '9' || low < '0' || low > '9' || (high - '0') * 10 + (low - '0') > limit) {
    throw UsageError("invalid clock '" + std::string(clock) + "': expected HH:MM:SS.CC");
  }
  return (high - '0') * 10 + (low - '0');
}

using OptionWithValue = std::function<void(CommandLine&, std::string_view)>;

const std::map<std::string_view, OptionWithValue>& OptionsWithValues() {
  static const std::map<std::string_view, OptionWithValue> options = {
      {"--clock", [](CommandLine& line, std::string_view v) { line.clock = ParseClock(v); }},
      {"--keys", [](CommandLine& line, std::string_view v) { line.keys = std::string(v); }},
      {"--keys-file", [](CommandLine& line, std::string_view v) { line.keys_file = v; }},
      {"--trace", [](CommandLine& line, std::string_view v) { line.trace_dir = v; }},
      {"--screenshot", [](CommandLine& line, std::string_view v) { line.screenshot = v; }},
      {"--screenshot-dir", [](CommandLine& line, std::string_view v) { line.screenshot_dir = v; }},
  };
  return options;
}

void SetFlag(CommandLine& line, std::string_view option) {
  if (option == "--help" || option == "-h") {
    line.help = true;
  } else if (option == "--version") {
    line.version = true;
  } else if (option == "--headless") {
    line.headless = true;
  } else if (option == "--aspect-corrected") {
    line.aspect_corrected = true;
  } else {
    throw UsageError("unknown option '" + std::string(option) + "' (see --help)");
  }
}

}  // namespace

TimeOfDay ParseClock(std::string_view text) {
  if (text.size() != 11 || text[2] != ':' || text[5] != ':' || text[8] != '.') {
    throw UsageError("invalid clock '" + std::string(text) + "': expected HH:MM:SS.CC");
  }
  return {TwoDigits(text, 0, 23, text), TwoDigits(text, 3, 59, text), TwoDigits(text, 6, 59, text),
          TwoDigits(text, 9, 99, text)};
}

CommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
  CommandLine line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string_view option = arguments[i];
    std::optional<std::string_view> value;
    if (const auto equals = option.find('='); option.starts_with("--") && equals != option.npos) {
      value = option.substr(equals + 1);
      option = option.substr(0, equals);
    }
    const auto found = OptionsWithValues().find(option);
    if (found == OptionsWithValues().end()) {
      if (value) {
        throw UsageError("option '" + std::string(option) + "' takes no value");
      }
      SetFlag(line, option);
      continue;
    }
    if (!value) {
      if (i + 1 == arguments.size()) {
        throw UsageError("option '" + std::string(option) + "' needs a value");
      }
      value = arguments[++i];
    }
    found->second(line, *value);
  }
  if (line.keys && line.keys_file) {
    throw UsageError("give either --keys or --keys-file, not both");
  }
  return line;
}

std::string HelpText() {
  return R"(Usage: twiglings [OPTION]...
Breed biomorphs: pick a parent from a brood of mutated offspring, generation after generation.

With no options the program opens its window. Options:
  --headless              no window: the screen lives in memory, keys come from --keys,
                          --keys-file or, failing both, standard input
  --clock HH:MM:SS.CC     every reading of the time of day returns this time
  --keys TEXT             type these keys first (notation below)
  --keys-file FILE        type the keys in FILE first ("-" reads standard input)
  --trace DIR             write a snapshot DIR/NNNN.txt (and NNNN.pbm on the graphics screen)
                          whenever a prompt starts reading, the failure report waits, the run
                          ends, or the scripted keys run out
  --screenshot FILE.png   at the end of the run, save the screen as it last stood
  --screenshot-dir DIR    where F12 saves screenshots in the window (default: current folder)
  --aspect-corrected      save screenshots at 1280 x 1000 with square pixels instead of
                          640 x 200 with the display's 1 : 2.4 pixel shape recorded
  --help                  show this help and exit
  --version               show the version and exit

Key notation: every character types itself; a newline is Enter; {Name} is a named key:
  {Enter} {Backspace} {Del} {Ins} {Home} {End} {Left} {Right} {Up} {Down} {Esc} {Tab}
  {Ctrl+Left} {Ctrl+Right} {Ctrl+End} {Ctrl+A}..{Ctrl+Z} {Ctrl+Break} {Ctrl+NumLock}
  {Ctrl+PrintScreen} {F1}..{F12}; {{ is a literal {.

Exit status: 0 normal end, 1 after a failure report (*Break* included), 2 usage error,
3 the scripted keys ran out while a key was awaited (headless).
)";
}

}  // namespace twig
