#include "app/session_platform.hpp"

#include <iostream>
#include <sstream>

#include "app/make_platform.hpp"
#include "app/output_file.hpp"
#include "platform/key_script.hpp"

namespace twig {

namespace {

std::string ReadAll(std::istream& in) {
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The scripted keys as the command line gives them, read the way the platform would read them.
std::optional<std::string> ScriptText(const CommandLine& line) {
  if (line.keys) {
    return *line.keys;
  }
  if (line.keys_file && *line.keys_file != "-") {
    std::ifstream file(*line.keys_file, std::ios::binary);
    if (!file) {
      throw UsageError("cannot read keys file '" + line.keys_file->string() + "'");
    }
    return ReadAll(file);
  }
  if (line.keys_file || line.headless) {
    return ReadAll(std::cin);
  }
  return std::nullopt;
}

struct SeparatedScript {
  CommandLine line;  // the keys alone, as --keys
  std::vector<ClockSetting> clock_settings;
};

// The platform reads keys only; the clock directives among them are kept apart for the replay.
SeparatedScript SeparateClockDirectives(const CommandLine& line) {
  SeparatedScript separated{line, {}};
  const std::optional<std::string> text = ScriptText(line);
  if (!text) {
    return separated;
  }
  try {
    RecordedSession session = ParseRecordedSession(*text);
    separated.line.keys = FormatKeyScript(session.keys);
    separated.line.keys_file.reset();
    separated.clock_settings = std::move(session.clock_settings);
  } catch (const KeyScriptError& error) {
    throw UsageError(std::string("bad key script: ") + error.what());
  }
  return separated;
}

}  // namespace

SessionPlatform::SessionPlatform(const CommandLine& line) {
  if (line.record) {
    record_file_.emplace(OpenOutputFile(*line.record, std::ios::trunc, "record file"));
  }
  SeparatedScript script = SeparateClockDirectives(line);
  made_ = MakePlatform(script.line);
  top_ = made_.get();
  if (!script.clock_settings.empty()) {
    replaying_.emplace(*top_, std::move(script.clock_settings));
    top_ = &*replaying_;
  }
  if (record_file_) {
    recording_.emplace(*top_, *record_file_);
    top_ = &*recording_;
  }
}

}  // namespace twig
