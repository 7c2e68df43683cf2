#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/cli/command_line.hpp"
#include "app/cli/subcommands.hpp"
#include "app/files/output_ending.hpp"
#include "app/files/output_file.hpp"
#include "app/files/output_is_input.hpp"
#include "app/run/broods_file.hpp"
#include "app/run/continue_session.hpp"
#include "app/run/lineage_file.hpp"
#include "app/run/load_script.hpp"
#include "app/run/resume_prefix.hpp"
#include "app/run/session_platform.hpp"
#include "formats/key_script.hpp"
#include "formats/png_file.hpp"
#include "formats/quoted_input.hpp"
#include "formats/run_lock.hpp"
#include "formats/screen_image.hpp"
#include "formats/write_error.hpp"
#include "platform/standard_output.hpp"
#include "platform/streamed_keys.hpp"
#include "session/brood_on_screen.hpp"
#include "session/exit_status.hpp"
#include "session/listener_pair.hpp"
#include "session/run_session.hpp"
#include "version.hpp"

namespace {

// Nothing is written, truncated or created until every input has been read and every output
// found usable, so that a usage error leaves the user's files as they were.
void CheckOutputs(const twig::CommandLine& line, bool keys_from_standard_input) {
  std::vector<twig::RoleOfFile> inputs;
  if (line.keys_file || keys_from_standard_input) {
    inputs.push_back({line.keys_file.value_or("-"), "keys file"});
  }
  if (line.resume) {
    // Recording over the record resumed would lose the generations that came after the branch.
    inputs.push_back({*line.resume, "resumed record"});
  }
  if (line.watch) {
    inputs.push_back({*line.watch, "watched session"});
  }
  struct Output {
    const std::optional<std::filesystem::path>& path;
    std::string_view role;
    std::string_view extension;
  };
  std::vector<twig::RoleOfFile> outputs;
  for (const Output& output :
       {Output{line.record, "record file", ".keys"}, Output{line.lineage, "lineage file", ".csv"},
        Output{line.broods, "broods file", ".csv"},
        Output{line.screenshot, "screenshot", ".png"}}) {
    if (output.path) {
      twig::CheckOutputEnding(*output.path, output.role, output.extension);
      twig::CheckWritable(*output.path, output.role);
      outputs.push_back({*output.path, output.role});
    }
  }
  if (line.lineage) {
    twig::CheckReadableBack(*line.lineage, "lineage file");
  }
  if (line.broods) {
    twig::CheckReadableBack(*line.broods, "broods file");
  }
  twig::RefuseOutputThatIsInput(inputs, outputs);
  if (line.trace_dir) {
    if (twig::HeldByAnotherRun(*line.trace_dir)) {
      throw twig::UsageError("trace folder " + twig::QuotedPath(*line.trace_dir) +
                             " is in use by another run");
    }
    inputs.insert(inputs.end(), outputs.begin(), outputs.end());
    twig::RefuseFileInTraceFolder(inputs, *line.trace_dir);
  }
}

// Headless, a run without an output shows nothing and leaves nothing, as if it had not happened;
// once it has run its course, it says how to keep the next one.
void SayHowToKeepAHeadlessRun(const twig::CommandLine& line, int status) {
  const bool ran = status == twig::kNormalEnd || status == twig::kAfterFailureReport ||
                   status == twig::kKeysExhausted;
  if (ran && line.headless && !line.trace_dir && !line.screenshot && !line.record &&
      !line.lineage && !line.broods) {
    std::fputs(
        "twiglings: this headless run keeps nothing; --trace DIR keeps its screens, "
        "--screenshot FILE.png the last one, --record FILE.keys its keys\n",
        stderr);
  }
}

int Run(const twig::CommandLine& line) {
  twig::Script script = twig::LoadScript(line);
  // A record to resume is read before any output is opened, so that a generation it does not hold
  // leaves nothing behind.
  std::optional<twig::RecordedSession> resumed;
  if (line.resume) {
    resumed = twig::ResumePrefix(*line.resume, line.at_generation, line.clock);
  } else if (line.continue_latest) {
    resumed = twig::ContinueLatestKeptSession();
  }
  std::optional<twig::RecordedSession> watched;
  if (line.watch) {
    watched = twig::LoadRecording(*line.watch);
  }
  CheckOutputs(line, line.headless && !line.keys && !line.keys_file);
  std::optional<twig::OutputFile> lineage_file;
  if (line.lineage) {
    lineage_file.emplace(twig::LineageFile::Open(*line.lineage));
  }
  twig::SessionPlatform platform(line, std::move(script), std::move(resumed), std::move(watched));
  std::optional<twig::LineageFile> lineage;
  if (lineage_file) {
    lineage.emplace(std::move(*lineage_file));
  }
  std::optional<twig::BroodsFile> broods;
  if (line.broods) {
    broods.emplace(*line.broods);
  }
  twig::ListenerPair listeners(lineage ? &*lineage : nullptr, broods ? &*broods : nullptr);
  twig::SessionOutputs outputs{{}, &listeners};
  if (line.screenshot) {
    const twig::PngOptions png = twig::PicturePixels(line.display_pixels);
    outputs.last_screen = [path = *line.screenshot, png](const twig::Screen& screen) {
      twig::WritePng(path, twig::RenderScreen(screen), png);
    };
  }
  twig::BackAndForward* navigation = platform.Navigation();
  int status = 0;
  if (twig::WindowPlatform* window = platform.Window()) {
    const auto show_brood = [window](const twig::BroodGenes& genes) { window->ShowBrood(genes); };
    if (navigation != nullptr) {
      status = navigation->Run(platform.Get(), outputs, show_brood);
    } else {
      twig::BroodOnScreen brood(show_brood, outputs.lineage);
      outputs.lineage = &brood;
      status = twig::RunSession(platform.Get(), outputs);
    }
  } else {
    status = twig::RunSession(platform.Get(), outputs);
  }
  if (lineage) {
    lineage->Finish();
  }
  if (broods) {
    broods->Finish();
  }
  SayHowToKeepAHeadlessRun(line, status);
  return status;
}

int RunCommand(std::span<const std::string_view> arguments) {
  for (const twig::Subcommand& subcommand : twig::Subcommands()) {
    if (!arguments.empty() && arguments.front() == subcommand.name) {
      return subcommand.run(arguments.subspan(1));
    }
  }
  const twig::CommandLine line = twig::ParseCommandLine(arguments);
  if (line.help) {
    twig::WriteStandardOutput(twig::HelpText(), false);
    return twig::kNormalEnd;
  }
  if (line.version) {
    twig::WriteStandardOutput("twiglings " + std::string(twig::kVersion) + "\n", false);
    return twig::kNormalEnd;
  }
  return Run(line);
}

int RunCaught(std::span<const std::string_view> arguments) {
  try {
    return RunCommand(arguments);
  } catch (const twig::UsageError& error) {
    std::fprintf(stderr, "twiglings: %s\n", error.what());
    return twig::kUsageError;
  } catch (const twig::KeyScriptError& error) {
    // Streamed keys bad from the start, found before any output was touched.
    std::fprintf(stderr, "twiglings: bad key script: %s\n", error.what());
    return twig::kUsageError;
  } catch (const twig::StreamedKeysError& error) {
    std::fprintf(stderr, "twiglings: %s\n", error.what());
    return twig::kBadStreamedKeys;
  } catch (const twig::StopRequested& stop) {
    // Before the session began: waiting for the first streamed key or for a FIFO to open.
    return twig::kStoppedBySignal + stop.Signal();
  } catch (const twig::WriteError& error) {
    if (error.ErrorNumber() == EINTR && twig::PendingStopSignal() != 0) {
      return twig::kStoppedBySignal + twig::PendingStopSignal();  // a blocked write given up
    }
    std::fprintf(stderr, "twiglings: %s\n", error.what());
    return twig::kWriteError;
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

// Standard output is checked last, as a write that failed during the run let the run go on. It
// turns an ordinary end (normal, or the keys ran out) into the write-error status.
int WithStandardOutputChecked(int status) {
  const int error = twig::StandardOutputError();
  if (error == 0) {
    return status;
  }
  std::fprintf(stderr, "twiglings: cannot write standard output: %s\n", std::strerror(error));
  return status == twig::kNormalEnd || status == twig::kKeysExhausted ? twig::kWriteError : status;
}

}  // namespace

int main(int argc, char** argv) {
  twig::ReserveStandardDescriptors();
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return WithStandardOutputChecked(RunCaught(arguments));
}
