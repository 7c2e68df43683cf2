// The streamed-keys and cut-record readers: a text given in pieces cut anywhere gives the keys and
// clock settings, the error, and the place of a cut that the same text read whole gives, so a pipe
// and a file of the same record end alike.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "formats/key_script.hpp"
#include "formats/key_stream.hpp"
#include "formats/recorded_session.hpp"
#include "fuzz/fuzz_check.hpp"

namespace {

// Both ways of reading return this shape, so that their results can be compared field by field.
struct Read {
  std::optional<twig::RecordedSession> session;  // none when refused
  std::optional<std::size_t> cut;
};

// Parses only the prefix that WholeKeysLength accepts. The cut is set before parsing, so it
// remains even when the parse is refused.
Read Whole(const std::string& text) {
  const std::size_t whole = twig::WholeKeysLength(text, true);
  Read read;
  if (whole < text.size()) {
    read.cut = twig::CharacterCount(text.substr(0, whole));
  }
  try {
    read.session = twig::ParseRecordedSession(text.substr(0, whole));
  } catch (const twig::KeyScriptError&) {
  }
  return read;
}

// The cuts must ascend and stay within the text. They make one piece more than their number, and
// only the last is passed as final: cuts 3 and 3 in 10 bytes give pieces of 3, 0 and 7.
Read InPieces(const std::string& text, const std::vector<std::size_t>& cuts) {
  twig::KeyStream stream;
  twig::RecordedSession all;
  Read read;
  try {
    std::size_t at = 0;
    for (std::size_t piece = 0; piece <= cuts.size(); ++piece) {
      const std::size_t end = piece < cuts.size() ? cuts[piece] : text.size();
      const twig::RecordedSession part =
          stream.Take(text.substr(at, end - at), piece == cuts.size());
      all.keys.insert(all.keys.end(), part.keys.begin(), part.keys.end());
      all.clock_settings.insert(all.clock_settings.end(), part.clock_settings.begin(),
                                part.clock_settings.end());
      at = end;
    }
  } catch (const twig::KeyScriptError&) {
    // Keys gathered from earlier pieces are dropped, so a late refusal looks the same as an early
    // one.
    return read;
  }
  read.session = all;
  read.cut = stream.CutAt();
  return read;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  std::vector<std::size_t> lengths;
  const int pieces = data.ConsumeIntegralInRange(0, 8);
  for (int piece = 0; piece < pieces; ++piece) {
    lengths.push_back(data.ConsumeIntegralInRange<std::size_t>(0, 80));
  }
  // Takes all the bytes left, so the lengths have to be drawn before it.
  const std::string text = data.ConsumeRemainingBytesAsString();
  std::vector<std::size_t> cuts;
  std::size_t at = 0;
  for (const std::size_t length : lengths) {
    // Clamping keeps each cut inside the text: lengths 80 and 80 over 100 bytes give cuts 80 and
    // 100, then an empty last piece.
    at = std::min(text.size(), at + length);
    cuts.push_back(at);
  }
  const Read whole = Whole(text);
  const Read streamed = InPieces(text, cuts);
  twig::fuzz::Require(whole.session.has_value() == streamed.session.has_value(),
                      "a stream is refused exactly when the same text read whole is");
  if (whole.session) {
    twig::fuzz::Require(twig::FormatKeyScript(whole.session->keys) ==
                                twig::FormatKeyScript(streamed.session->keys) &&
                            whole.session->clock_settings == streamed.session->clock_settings,
                        "a stream gives the keys and clock settings of the same text read whole");
    // Compared only for accepted texts, because on a refusal Whole may hold a cut while InPieces
    // returns none.
    twig::fuzz::Require(whole.cut == streamed.cut, "a stream is cut where the same file is");
  }
  return 0;
}
