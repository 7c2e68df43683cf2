/*
 * Checks the parser that turns script text into keys and the formatter that writes keys back as
 * text. Tables pair each script with the keys it must give, or with the problem and the offset it
 * must report. Char and kEnter build the expected keys, and characters are held as code page 437
 * bytes although the scripts are UTF-8. The last test joins the two directions, so a spelling
 * changed on one side alone fails there.
 */
#include "formats/key_script.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace twig {
namespace {

// Takes the code page 437 byte, not the Unicode code point: U+00E9 is written Char(0x82) and
// U+2554 is Char(0xC9).
Key Char(std::uint8_t byte) { return {KeyCode::Character, byte}; }
const Key kEnter{KeyCode::Enter};

struct ParseCase {
  std::string script;
  std::vector<Key> keys;
};

TEST(KeyScriptTest, ReadsCharactersLineBreaksAndNamedKeys) {
  // A carriage return with a line feed is one Enter, and either alone is also one, so "\r\r\n\n"
  // splits into \r, \r\n and \n and gives three. Braces pair from the left: "{{{Esc}" is an
  // escaped brace followed by a named key, while "{{Enter}" is plain characters. A closing brace
  // outside a name stands for itself.
  const ParseCase cases[] = {
      {"", {}},
      {"a Z~", {Char('a'), Char(' '), Char('Z'), Char('~')}},
      {"y\n", {Char('y'), kEnter}},
      {"1\r\n2\r3", {Char('1'), kEnter, Char('2'), kEnter, Char('3')}},
      {"\r\r\n\n", {kEnter, kEnter, kEnter}},
      {"\t", {{KeyCode::Tab}}},
      {"{{", {Char('{')}},
      {"}", {Char('}')}},
      {"{{Enter}", {Char('{'), Char('E'), Char('n'), Char('t'), Char('e'), Char('r'), Char('}')}},
      {"{{{Esc}", {Char('{'), {KeyCode::Escape}}},
      {"ab{Left}{Del}", {Char('a'), Char('b'), {KeyCode::Left}, {KeyCode::Delete}}},
      {"\u00e9\u2554\u2302\u00a0\u00df",
       {Char(0x82), Char(0xC9), Char(0x7F), Char(0xFF), Char(0xE1)}},
  };
  for (const ParseCase& c : cases) {
    // The cases share one expectation, so the trace is what tells which script failed.
    SCOPED_TRACE("script: [" + c.script + "]");
    EXPECT_EQ(ParseKeyScript(c.script), c.keys);
  }
}

TEST(KeyScriptTest, KnowsEveryKeyName) {
  // Ctrl with a letter carries the capital letter as its value and a function key carries its
  // number; the other names stand for a bare code.
  const ParseCase cases[] = {
      {"{Enter}", {kEnter}},
      {"{Backspace}", {{KeyCode::Backspace}}},
      {"{Del}", {{KeyCode::Delete}}},
      {"{Ins}", {{KeyCode::Insert}}},
      {"{Home}", {{KeyCode::Home}}},
      {"{End}", {{KeyCode::End}}},
      {"{Left}", {{KeyCode::Left}}},
      {"{Right}", {{KeyCode::Right}}},
      {"{Up}", {{KeyCode::Up}}},
      {"{Down}", {{KeyCode::Down}}},
      {"{Esc}", {{KeyCode::Escape}}},
      {"{Tab}", {{KeyCode::Tab}}},
      {"{Ctrl+Left}", {{KeyCode::CtrlLeft}}},
      {"{Ctrl+Right}", {{KeyCode::CtrlRight}}},
      {"{Ctrl+End}", {{KeyCode::CtrlEnd}}},
      {"{Ctrl+A}", {{KeyCode::CtrlLetter, 'A'}}},
      {"{Ctrl+Z}", {{KeyCode::CtrlLetter, 'Z'}}},
      {"{Ctrl+Break}", {{KeyCode::CtrlBreak}}},
      {"{Ctrl+NumLock}", {{KeyCode::CtrlNumLock}}},
      {"{Ctrl+PrintScreen}", {{KeyCode::CtrlPrintScreen}}},
      {"{F1}", {{KeyCode::Function, 1}}},
      {"{F12}", {{KeyCode::Function, 12}}},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE("script: [" + c.script + "]");
    EXPECT_EQ(ParseKeyScript(c.script), c.keys);
  }
}

struct ErrorCase {
  std::string script;
  std::size_t offset;  // in characters
  // The message without its " at character offset N" ending, which the test appends from the
  // offset field.
  std::string problem;
};

TEST(KeyScriptTest, RefusesWithTheProblemAndItsCharacterOffset) {
  // An error in a name points at its opening brace, not at where reading stopped: in "{Up}{{x{"
  // the name takes 0 to 3, the escaped brace 4 and 5, and x 6, which leaves 7. A line break ends
  // the search for a closing brace, so "{Ctrl+\n}" counts as unterminated. Names are
  // case-sensitive. The script with a NUL passes its length, because a plain literal would stop at
  // the NUL.
  const ErrorCase cases[] = {
      {"{Foo}", 0, "unknown key name {Foo}"},
      {"\u00e9{F13}", 1, "unknown key name {F13}"},  // é is two bytes but one character
      {"{ctrl+a}", 0, "unknown key name {ctrl+a}"},
      {"{Ctrl+1}", 0, "unknown key name {Ctrl+1}"},
      {"{}", 0, "unknown key name {}"},
      {"ab{Enter", 2, "unterminated {"},
      {"a{Ctrl+\n}", 1, "unterminated {"},
      {"{Up}{{x{", 7, "unterminated {"},
      {"\xC3", 0, "invalid UTF-8"},
      {"a\xC3(", 1, "invalid UTF-8"},
      {"ab\xC0\xAF", 2, "invalid UTF-8"},        // overlong '/'
      {"\xED\xA0\x80", 0, "invalid UTF-8"},      // a surrogate
      {"\xF4\x90\x80\x80", 0, "invalid UTF-8"},  // past U+10FFFF
      {"\xFF", 0, "invalid UTF-8"},
      {"x\u263a", 1, "character U+263A cannot be typed"},  // code page 437's 1, a control code
      {"\u20ac", 0, "character U+20AC cannot be typed"},
      {std::string("a\0", 2), 1, "character U+0000 cannot be typed"},
      {"\x1b", 0, "character U+001B cannot be typed"},
      {"\x7f", 0, "character U+007F cannot be typed"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE("script: [" + c.script + "]");
    try {
      ParseKeyScript(c.script);
      // Reached when the parser returns without throwing. The failure is not fatal, so the
      // remaining cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const KeyScriptError& error) {
      EXPECT_EQ(error.Offset(), c.offset);
      EXPECT_EQ(std::string(error.what()),
                c.problem + " at character offset " + std::to_string(c.offset));
    }
  }
}

TEST(KeyScriptTest, FormatsKeysAsTheNotation) {
  // An opening brace is doubled and a closing one is not, so the first two keys come out as "{{}".
  // In a script Enter becomes a bare line feed, whereas FormatKey names it.
  EXPECT_EQ(FormatKeyScript({Char('{'),
                             Char('}'),
                             kEnter,
                             {KeyCode::CtrlLetter, 'Q'},
                             Char(0x82),
                             {KeyCode::Tab},
                             Char(' ')}),
            "{{}\n{Ctrl+Q}\u00e9{Tab} ");
  EXPECT_EQ(FormatKey(kEnter), "{Enter}");
  EXPECT_EQ(FormatKey({KeyCode::Function, 12}), "{F12}");
  EXPECT_EQ(FormatKey(Char(0xC9)), "\u2554");
  // Each key lies just outside what the notation can express: a character below 32, a Ctrl value
  // that is no letter, function numbers on both sides of 1 to 12, and a value on a key that takes
  // none.
  for (const Key& impossible : {Char(31), Key{KeyCode::CtrlLetter, '1'}, Key{KeyCode::Function, 13},
                                Key{KeyCode::Function, 0}, Key{KeyCode::Up, 1}}) {
    EXPECT_THROW(FormatKey(impossible), std::invalid_argument);
  }
}

TEST(KeyScriptTest, EveryKeyRoundTripsThroughTheNotation) {
  std::vector<Key> keys;
  // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would not
  // end.
  for (int byte = 32; byte <= 255; ++byte) {
    keys.push_back(Char(static_cast<std::uint8_t>(byte)));
  }
  // The codes that carry no value; Ctrl letters and function keys need one and are added by the
  // loops below.
  for (const KeyCode code :
       {KeyCode::Enter, KeyCode::Backspace, KeyCode::Delete, KeyCode::Insert, KeyCode::Home,
        KeyCode::End, KeyCode::Left, KeyCode::Right, KeyCode::Up, KeyCode::Down, KeyCode::Escape,
        KeyCode::Tab, KeyCode::CtrlLeft, KeyCode::CtrlRight, KeyCode::CtrlEnd, KeyCode::CtrlBreak,
        KeyCode::CtrlNumLock, KeyCode::CtrlPrintScreen}) {
    keys.push_back({code});
  }
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    keys.push_back({KeyCode::CtrlLetter, static_cast<std::uint8_t>(letter)});
  }
  for (std::uint8_t number = 1; number <= 12; ++number) {
    keys.push_back({KeyCode::Function, number});
  }
  keys.push_back(Char('{'));  // a brace before a name must not join it
  keys.push_back({KeyCode::Home});
  EXPECT_EQ(ParseKeyScript(FormatKeyScript(keys)), keys);
}

}  // namespace
}  // namespace twig
