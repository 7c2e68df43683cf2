// The command line on any arguments (split at NUL bytes), for the program, `render` and `history`,
// with every value parser behind them (clock, generation, scale, delay, magnification, genes):
// each is parsed or refused with one UsageError, never another exception or a crash. Genes files
// are left out: they are read as they are parsed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/command_line.hpp"
#include "app/history/history_arguments.hpp"
#include "app/render/render_arguments.hpp"
#include "formats/usage_error.hpp"
#include "fuzz/fuzz_check.hpp"

namespace {

constexpr std::size_t kMostArguments = 32;

std::vector<std::string_view> Arguments(std::string_view text) {
  std::vector<std::string_view> arguments;
  while (!text.empty() && arguments.size() < kMostArguments) {
    const std::size_t end = text.find('\0');
    arguments.push_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return arguments;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace twig;
  if (size == 0) {
    return 0;
  }
  const std::string_view text(reinterpret_cast<const char*>(bytes) + 1, size - 1);
  // --genes-file is read as it is parsed, and a name like "-" would wait for standard input.
  if (text.find("genes-file") != std::string_view::npos) {
    return 0;
  }
  const std::vector<std::string_view> arguments = Arguments(text);
  try {
    switch (bytes[0] % 3) {
      case 0: {
        const CommandLine line = ParseCommandLine(arguments);
        fuzz::Require(line.resume.has_value() == (line.at_generation != 0),
                      "--resume and --at-generation go together");
        fuzz::Require(line.at_generation >= 0, "a generation counts from 1");
        break;
      }
      case 1: {
        const RenderArguments render = ParseRenderArguments(arguments);
        fuzz::Require(render.help || !render.output.empty(), "a picture has an output");
        break;
      }
      default: {
        const HistoryArguments history = ParseHistoryArguments(arguments);
        fuzz::Require(history.help || !history.output.empty(), "a history has an output");
        break;
      }
    }
  } catch (const UsageError&) {
  }
  return 0;
}
