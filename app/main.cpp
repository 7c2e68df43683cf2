#include <cstdio>
#include <exception>
#include <string_view>
#include <vector>

#include "app/command_line.hpp"
#include "app/exit_status.hpp"
#include "app/make_platform.hpp"
#include "app/session.hpp"

namespace {

int Run(const twig::CommandLine& line) {
  const twig::SessionOutputs outputs{
      line.screenshot, line.aspect_corrected ? twig::AspectCorrected() : twig::PngOptions{}};
  const auto platform = twig::MakePlatform(line);
  return twig::RunSession(*platform, outputs);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  try {
    const twig::CommandLine line = twig::ParseCommandLine(arguments);
    if (line.help) {
      std::fputs(twig::HelpText().c_str(), stdout);
      return twig::kNormalEnd;
    }
    if (line.version) {
      std::puts("twiglings 1.3.0");
      return twig::kNormalEnd;
    }
    return Run(line);
  } catch (const twig::UsageError& error) {
    std::fprintf(stderr, "twiglings: %s\n", error.what());
    return twig::kUsageError;
  } catch (const std::exception& error) {
    // A platform that cannot start or an output that cannot be written.
    std::fprintf(stderr, "twiglings: %s\n", error.what());
    return twig::kUsageError;
  }
}
