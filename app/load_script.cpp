#include "app/load_script.hpp"

#include <fstream>
#include <iostream>
#include <sstream>

#include "formats/key_script.hpp"
#include "formats/recorded_session.hpp"

namespace twig {

namespace {

std::string ReadAll(std::istream& in) {
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string ReadScriptText(const CommandLine& line) {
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
  return {};
}

}  // namespace

RecordedSession LoadScript(const CommandLine& line) {
  try {
    return ParseRecordedSession(ReadScriptText(line));
  } catch (const KeyScriptError& error) {
    throw UsageError(std::string("bad key script: ") + error.what());
  }
}

}  // namespace twig
