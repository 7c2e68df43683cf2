#include <cstdio>
#include <exception>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "app/command_line.hpp"
#include "app/exit_status.hpp"
#include "app/generation_title.hpp"
#include "app/history_command.hpp"
#include "app/lineage_file.hpp"
#include "app/output_file.hpp"
#include "app/render_command.hpp"
#include "app/session.hpp"
#include "app/session_platform.hpp"
#include "formats/png_file.hpp"
#include "formats/screen_image.hpp"
#include "version.hpp"

namespace {

int Run(const twig::CommandLine& line) {
  // Every output is opened or tried before the run, so that a bad path stops it at once.
  if (line.screenshot) {
    twig::CheckWritable(*line.screenshot, "screenshot");
  }
  std::optional<twig::LineageFile> lineage;
  if (line.lineage) {
    lineage.emplace(*line.lineage);
  }
  twig::SessionOutputs outputs{{}, lineage ? &*lineage : nullptr};
  if (line.screenshot) {
    const twig::PngOptions png =
        line.aspect_corrected ? twig::AspectCorrected() : twig::PngOptions{};
    outputs.last_screen = [path = *line.screenshot, png](const twig::Screen& screen) {
      twig::WritePng(path, twig::RenderScreen(screen), png);
    };
  }
  twig::SessionPlatform platform(line);
  std::optional<twig::GenerationTitle> title;
  if (twig::WindowPlatform* window = platform.Window()) {
    title.emplace([window](int generation) { window->ShowGeneration(generation); },
                  outputs.lineage);
    outputs.lineage = &*title;
  }
  return twig::RunSession(platform.Get(), outputs);
}

int RunCommand(std::span<const std::string_view> arguments) {
  if (!arguments.empty() && arguments.front() == "render") {
    return twig::RunRenderCommand(arguments.subspan(1));
  }
  if (!arguments.empty() && arguments.front() == "history") {
    return twig::RunHistoryCommand(arguments.subspan(1));
  }
  const twig::CommandLine line = twig::ParseCommandLine(arguments);
  if (line.help) {
    std::fputs(twig::HelpText().c_str(), stdout);
    return twig::kNormalEnd;
  }
  if (line.version) {
    std::printf("twiglings %.*s\n", static_cast<int>(twig::kVersion.size()), twig::kVersion.data());
    return twig::kNormalEnd;
  }
  return Run(line);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  try {
    return RunCommand(arguments);
  } catch (const twig::UsageError& error) {
    std::fprintf(stderr, "twiglings: %s\n", error.what());
    return twig::kUsageError;
  } catch (const twig::RuntimeFailure& failure) {
    // Only the picture tool gets here: a session reports its own failures on the screen.
    std::fprintf(stderr, "twiglings: these genes cannot be drawn: %s\n", failure.what());
    return twig::kUsageError;
  } catch (const std::exception& error) {
    // A platform that cannot start or an output that cannot be written.
    std::fprintf(stderr, "twiglings: %s\n", error.what());
    return twig::kUsageError;
  }
}
