/*
 * Checks a key script that arrives in pieces: WholeKeysLength says how many bytes can be parsed
 * now, and KeyStream holds the rest back until a later Take completes it. A true second argument
 * to Take marks the last piece. Keys, clock settings and error places must be those of the whole
 * text, wherever it was cut.
 */
#include "formats/key_stream.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/key_script.hpp"

namespace twig {
namespace {

constexpr TimeOfDay kNoon{12, 0, 0, 0};

TEST(KeyStreamTest, WholeKeysEndBeforeAKeyStillBeingWritten) {
  struct Case {
    std::string text;
    std::size_t whole;
    // True when no more text will come, which settles a trailing \r but leaves an open brace
    // unfinished.
    bool at_end = false;
  };
  const Case cases[] = {
      {"ab\n", 3},
      {"ab{Ctrl+Pri", 2},
      {"ab{", 2},
      {"ab{{", 4},
      {"ab{Clock=12:0", 2},
      {"a\xC3", 1},      // half of é
      {"a\xE2\x95", 1},  // two thirds of ═
      {"a\r", 1},        // a line feed may follow
      {"a\r", 2, true},  // nothing follows: a RETURN
      {"ab{Ctrl+Pri", 2, true},
      {"a\r\n", 3},
      {"a{Nope}b", 8},   // whole, if wrong: the parser says so
      {"a{Left\nb", 8},  // a line break closes nothing, and is the parser's to report
      {"a{" + std::string(70, 'x'), 72},  // longer than any name: never finished
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WholeKeysLength(c.text, c.at_end), c.whole) << c.text;
  }
}

TEST(KeyStreamTest, PiecesCutAnywhereGiveTheKeysAndDirectivesOfTheWhole) {
  const std::string text = "N\n{Clock=12:00:00.00}\xC3\xA9{Ctrl+Break}{{R\r\n";
  // Both ends are included, so either piece may be empty; the cuts between them also split the
  // directive, é, {{ and \r\n.
  for (std::size_t cut = 0; cut <= text.size(); ++cut) {
    KeyStream stream;
    RecordedSession first = stream.Take(text.substr(0, cut), false);
    const RecordedSession rest = stream.Take(text.substr(cut), true);
    first.keys.insert(first.keys.end(), rest.keys.begin(), rest.keys.end());
    first.clock_settings.insert(first.clock_settings.end(), rest.clock_settings.begin(),
                                rest.clock_settings.end());
    EXPECT_EQ(FormatKeyScript(first.keys), "N\n\xC3\xA9{Ctrl+Break}{{R\n") << cut;
    // N and RETURN come before the directive, hence 2. The lists are joined without adding an
    // offset, so a later piece must count keys from the start of the stream.
    EXPECT_EQ(first.clock_settings, (std::vector<ClockSetting>{{2, kNoon}})) << cut;
  }
}

TEST(KeyStreamTest, AStreamCutInTheMiddleOfAKeyEndsAtTheLastWholeKey) {
  KeyStream stream;
  const RecordedSession first = stream.Take("N\n\xC3\xA9{Clock=12:", false);
  const RecordedSession rest = stream.Take("00", true);
  EXPECT_EQ(FormatKeyScript(first.keys) + FormatKeyScript(rest.keys), "N\n\xC3\xA9");
  // Counted in keys: N, RETURN and é. In bytes it would be 4.
  EXPECT_EQ(stream.CutAt(), 3u);
  KeyStream whole;
  whole.Take("N\r", false);
  EXPECT_EQ(whole.Take("", true).keys.size(), 1u);  // the last RETURN
  EXPECT_EQ(whole.CutAt(), std::nullopt);
}

TEST(KeyStreamTest, ErrorsGiveTheirPlaceInTheWholeStream) {
  KeyStream stream;
  stream.Take("abc\xC3", false);
  try {
    stream.Take("\xA9{Nope}", false);
    ADD_FAILURE() << "no error";
  } catch (const KeyScriptError& error) {
    // Counted in characters from the first piece: a, b, c and é take 0 to 3, so the brace is 4,
    // though it is byte 5.
    EXPECT_EQ(error.Offset(), 4u);
    EXPECT_EQ(error.Problem(), "unknown key name {Nope}");
  }
}

}  // namespace
}  // namespace twig
