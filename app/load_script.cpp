/*
 * Finds the text of the key script and parses it, turning a parse error into a UsageError.
 */
#include "app/load_script.hpp"

#include "app/input_file.hpp"
#include "formats/key_script.hpp"
#include "formats/recorded_session.hpp"

namespace twig {

namespace {

std::string ReadScriptText(const CommandLine& line) {
  if (line.keys) {
    return *line.keys;
  }
  // A headless run without a keys file falls back to "-", standard input; otherwise no script is
  // read.
  if (line.keys_file || line.headless) {
    return ReadInputFile(line.keys_file.value_or("-"), "keys file", kMostKeysFileBytes);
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
