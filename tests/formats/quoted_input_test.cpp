#include "formats/quoted_input.hpp"

#include <gtest/gtest.h>

#include <string>

namespace twig {
namespace {

TEST(QuotedInputTest, ShowsBadInputShortAndWithItsControlCharactersEscaped) {
  struct Case {
    std::string text;
    std::string quoted;
  };
  const Case cases[] = {
      {"12:00", "'12:00'"},
      {"", "''"},
      {std::string("a\0b\n\t\r\x7F\x1B", 8), "'a\\0b\\n\\t\\r\\x7F\\x1B'"},
      {std::string(60, 'x'), "'" + std::string(60, 'x') + "'"},
      {std::string(61, 'x'), "'" + std::string(60, 'x') + "'..."},
      // The cut falls before a character it would split: é is two bytes.
      {std::string(59, 'x') + "\xC3\xA9zz", "'" + std::string(59, 'x') + "'..."},
      // Printable UTF-8 stays; C1 controls, invalid and overlong bytes and surrogates do not.
      {"\xC3\xA9\xE2\x95\x90\xF0\x9F\x8C\xB1", "'\xC3\xA9\xE2\x95\x90\xF0\x9F\x8C\xB1'"},
      {"a\xC2\x9B"
       "2J",
       "'a\\xC2\\x9B2J'"},
      {"a\x9B"
       "2J",
       "'a\\x9B2J'"},
      {"\xC3", "'\\xC3'"},
      {"\xC0\xAF", "'\\xC0\\xAF'"},
      {"\xED\xA0\x80", "'\\xED\\xA0\\x80'"},
      {"\xF4\x90\x80\x80", "'\\xF4\\x90\\x80\\x80'"},
      {"\xC2\xA0", "'\xC2\xA0'"},  // no-break space: the first printable past the C1 controls
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QuotedInput(c.text), c.quoted) << c.text;
  }
  EXPECT_EQ(ShownInput(std::string(100, '{')), std::string(60, '{') + "...");
}

// A message about a file must say which file, however long its name.
TEST(QuotedInputTest, ShowsAFileNameWholeWithItsControlCharactersEscaped) {
  const std::string folder(70, 'd');
  EXPECT_EQ(QuotedPath(folder + "/a\nb\x1B.keys"), "'" + folder + "/a\\nb\\x1B.keys'");
}

}  // namespace
}  // namespace twig
