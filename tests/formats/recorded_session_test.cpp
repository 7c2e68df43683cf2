/*
 * Checks the parsing of text that mixes keys with clock directives. The directives leave the key
 * list and are kept apart, each with its time and the number of keys that came before it. The
 * remaining tests read written directives back and check that errors are placed by character in
 * the whole text.
 */
#include "formats/recorded_session.hpp"

#include <gtest/gtest.h>

#include "formats/key_script.hpp"

namespace twig {
namespace {

constexpr TimeOfDay kNoon{12, 0, 0, 0};
constexpr TimeOfDay kLate{23, 59, 59, 99};

TEST(RecordedSessionTest, ClockDirectivesAreTakenOutAndPlacedAmongTheKeys) {
  struct Case {
    std::string text;
    std::string keys;  // as the key notation writes them
    std::vector<ClockSetting> settings;
  };
  // In the third case Y and Enter are two keys, so both directives get position 2 and keep their
  // order in the text. The position counts keys, not bytes: after the two-byte é it is 1.
  const Case cases[] = {
      {"N\nR\n", "N\nR\n", {}},
      {"{Clock=12:00:00.00}N\n", "N\n", {{0, kNoon}}},
      {"Y\n{Clock=12:00:00.00}{Clock=23:59:59.99}{Left}3\n",
       "Y\n{Left}3\n",
       {{2, kNoon}, {2, kLate}}},
      {"ab\n{Clock=23:59:59.99}", "ab\n", {{3, kLate}}},
      // An escaped brace starts no directive.
      {"{{Clock=12:00:00.00}", "{{Clock=12:00:00.00}", {}},
      {"\xC3\xA9{Clock=12:00:00.00}\xC3\xA9", "\xC3\xA9\xC3\xA9", {{1, kNoon}}},
  };
  for (const Case& c : cases) {
    const RecordedSession session = ParseRecordedSession(c.text);
    EXPECT_EQ(FormatKeyScript(session.keys), c.keys) << c.text;
    EXPECT_EQ(session.clock_settings, c.settings) << c.text;
  }
}

TEST(RecordedSessionTest, ADirectiveReadsBackAsTheTimeItWasWrittenFor) {
  // Single-digit fields show whether zeros are padded: 3 hundredths must be written .03, since .3
  // would read as thirty.
  for (const TimeOfDay time : {TimeOfDay{0, 0, 0, 0}, TimeOfDay{9, 5, 7, 3}, kLate}) {
    const RecordedSession session = ParseRecordedSession(ClockDirective(time));
    ASSERT_EQ(session.clock_settings.size(), 1u);
    EXPECT_EQ(session.clock_settings[0].time, time);
  }
  EXPECT_EQ(ClockDirective({9, 5, 7, 3}), "{Clock=09:05:07.03}");
}

TEST(RecordedSessionTest, ErrorsCountTheirOffsetFromTheStartOfTheWholeText) {
  struct Case {
    std::string text;
    std::size_t offset;
  };
  // A clock directive is 19 characters long, so in the fourth case c is at 2 + 19 = 21 and the bad
  // name at 22.
  const Case cases[] = {
      {"ab{Clock=24:00:00.00}", 2},
      {"ab{Clock=12:00}", 2},
      {"ab{Clock=12:00:00.00", 2},
      {"ab{Clock=12:00:00.00}c{Nope}", 22},
      // Characters, not bytes: the two-byte é counts once.
      {"\xC3\xA9{Clock=12:00:00.00}{Nope}", 20},
  };
  for (const Case& c : cases) {
    try {
      ParseRecordedSession(c.text);
      ADD_FAILURE() << "taken: " << c.text;
    } catch (const KeyScriptError& error) {
      EXPECT_EQ(error.Offset(), c.offset) << c.text;
      const std::string message = error.what();
      // The word may occur once: an offset counted within a piece of the text must not stand
      // beside the one for the whole.
      EXPECT_EQ(message.find("offset"), message.rfind("offset")) << message;
      EXPECT_NE(message.find("offset " + std::to_string(c.offset)), std::string::npos) << message;
    }
  }
}

}  // namespace
}  // namespace twig
