/*
 * Gathers the keys a run starts from out of the command line, a file or a stream. ScriptOfLine
 * picks one source, the parsing helpers turn its text into a session, and LoadScript puts the keys
 * of the starting genes in front. Text read from a file is cut to whole keys before it is parsed,
 * while --keys text is parsed as it stands.
 */
#include "app/run/load_script.hpp"

#include <string>

#include "formats/key_script.hpp"
#include "formats/key_stream.hpp"
#include "session/starting_genes.hpp"

namespace twig {

namespace {

RecordedSession Parsed(std::string_view text) {
  try {
    return ParseRecordedSession(text);
  } catch (const KeyScriptError& error) {
    throw UsageError(std::string("bad key script: ") + error.what());
  }
}

RecordedSession ParsedUpToTheCut(const InputFile& file, std::string_view text) {
  const std::size_t whole = WholeKeysLength(text, true);
  if (whole < text.size()) {
    TellKeysStopMidKey(file.Name(), CharacterCount(text.substr(0, whole)));
  }
  return Parsed(text.substr(0, whole));
}

// The starting genes are typed before every other key, so a clock directive stands as many keys
// later.
Script WithStartingGenes(Script script, const std::optional<GeneSet>& genes) {
  if (!genes) {
    return script;
  }
  const std::vector<Key> typed = KeysOfStartingGenes(*genes);
  script.session.keys.insert(script.session.keys.begin(), typed.begin(), typed.end());
  // With 3 keys typed in front, a setting due after 5 keys moves to 8.
  for (ClockSetting& setting : script.session.clock_settings) {
    setting.keys_before += typed.size();
  }
  return script;
}

Script ScriptOfLine(const CommandLine& line) {
  if (line.keys) {
    return {Parsed(*line.keys), std::nullopt};
  }
  if (!line.keys_file && !line.headless) {
    return {};
  }
  InputFile file(line.keys_file.value_or("-"), "keys file");
  // A stream is handed on unread, so its session holds no keys but those of the starting genes,
  // added later.
  if (file.IsStream()) {
    return {{}, std::move(file)};
  }
  return {ParsedUpToTheCut(file, file.ReadWhole(kMostKeysFileBytes)), std::nullopt};
}

}  // namespace

Script LoadScript(const CommandLine& line) {
  return WithStartingGenes(ScriptOfLine(line), line.genes);
}

RecordedSession LoadRecording(const std::filesystem::path& path) {
  const InputFile file(path, "keys file");
  return ParsedUpToTheCut(file, file.ReadWhole(kMostKeysFileBytes));
}

}  // namespace twig
