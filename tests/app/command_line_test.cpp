/*
 * Checks the argument parsers of the program, render and history, and the help texts that go with
 * them. Small wrappers hand argument lists to the parsers, and the tests compare the parsed fields
 * or the text of the UsageError thrown. The refusals are tables of arguments and exact messages,
 * so rewording a message means changing its rows here. The last two tests hold the help against
 * the subcommand table, a width limit and a few sample entries.
 */
#include "app/cli/command_line.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/cli/subcommands.hpp"
#include "app/history/history_arguments.hpp"
#include "app/render/render_arguments.hpp"
#include "support/scratch_folder.hpp"

namespace twig {
namespace {

// The views point into the strings of the caller's list, which live at least until the caller's
// full expression ends, so a braced list may be passed directly.
CommandLine Parse(const std::vector<std::string>& arguments) {
  const std::vector<std::string_view> views(arguments.begin(), arguments.end());
  return ParseCommandLine(views);
}

RenderArguments ParseRender(const std::vector<std::string>& arguments) {
  const std::vector<std::string_view> views(arguments.begin(), arguments.end());
  return ParseRenderArguments(views);
}

TEST(CommandLineTest, ValuesComeFromTheNextArgumentOrAfterAnEqualsSign) {
  // Both ways of giving a value are mixed on purpose. The trace folder comes once in each form,
  // which shows that the later one wins even when the forms differ.
  const CommandLine line = Parse({"--headless", "--clock=12:34:56.78", "--trace", "first",
                                  "--trace=second", "--keys", "n\n", "--record", "r.keys"});
  EXPECT_TRUE(line.headless);
  EXPECT_EQ(line.clock, (TimeOfDay{12, 34, 56, 78}));
  EXPECT_EQ(line.trace_dir, "second");  // the last one given
  EXPECT_EQ(line.keys, "n\n");
  EXPECT_EQ(line.record, "r.keys");
  // Options that were not given have to stay unset, so that the program can tell them from empty
  // values.
  EXPECT_FALSE(line.keys_file || line.screenshot || line.lineage || line.display_pixels);
}

// A value is whatever follows its option, even when it looks like an option itself.
TEST(CommandLineTest, AValueMayLookLikeAnOption) {
  EXPECT_EQ(Parse({"--keys", "--headless"}).keys, "--headless");
  EXPECT_EQ(Parse({"--keys", "-1\n"}).keys, "-1\n");
  EXPECT_EQ(Parse({"--keys-file", "-"}).keys_file, "-");
  // Nothing after the equals sign is still a value, the empty one. If the parser looked further,
  // it would swallow --headless as the keys, which the next check rules out.
  EXPECT_EQ(Parse({"--keys=", "--headless"}).keys, "");
  EXPECT_TRUE(Parse({"--keys=", "--headless"}).headless);
}

TEST(CommandLineTest, RefusesWithOneExactLine) {
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  // The clash of --keys and --keys-file is tried in both orders, as the message must not depend on
  // which came first. The subcommand's name after an option counts as a stray argument, and hour
  // 24 is the first one past the range.
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus' (see --help)"},
      {{"--headless", "stray"}, "unknown option 'stray' (see --help)"},
      {{"--headless", "render"}, "unknown option 'render' (see --help)"},
      {{"--keys"}, "option '--keys' needs a value"},
      {{"--headless=yes"}, "option '--headless' takes no value"},
      {{"--keys", "a", "--keys-file", "b"}, "give either --keys or --keys-file, not both"},
      {{"--keys-file", "b", "--keys", "a"}, "give either --keys or --keys-file, not both"},
      {{"--clock", "24:00:00.00"}, "invalid clock '24:00:00.00': expected HH:MM:SS.CC"},
  };
  for (const Case& c : cases) {
    try {
      Parse(c.arguments);
      // Reached only when the parser accepts the arguments. The expected message then names the
      // row, and an exception of another type escapes the handler and fails the test as well.
      ADD_FAILURE() << "taken: " << c.message;
    } catch (const UsageError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

TEST(CommandLineTest, RenderRefusesWithItsOwnName) {
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  // The last row gives the short -o, yet the message is expected to name the long --output.
  const Case cases[] = {
      {{"--bogus"}, "unknown render option '--bogus' (see render --help)"},
      {{"--brood=1"}, "option '--brood' takes no value"},
      {{"--genes", "6,2,8,1,2,135,90,10", "-o"}, "option '--output' needs a value"},
  };
  for (const Case& c : cases) {
    try {
      ParseRender(c.arguments);
      ADD_FAILURE() << "taken: " << c.message;
    } catch (const UsageError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

// A value pasted from a terminal or a binary file must still give one short, harmless line.
TEST(CommandLineTest, QuotesEveryRefusedValueEscapedAndCut) {
  // Holds an escape sequence that would clear a terminal, then 70 letters and a newline: 75 bytes,
  // long enough to be cut and with bytes to escape at both ends.
  const std::string hostile = "\x1b[2J" + std::string(70, 'x') + "\n";
  // The cut counts bytes of the value, not of its escaped form: the 4 bytes of the escape sequence
  // and 56 letters make 60. The dots stand outside the closing quote, so they cannot be taken for
  // part of the value.
  const std::string shown = "'\\x1B[2J" + std::string(56, 'x') + "'...";
  // A file's name is never cut: the message must say which file.
  const std::string whole = "'\\x1B[2J" + std::string(70, 'x') + "\\n'";
  // A valid gene set, so that the hostile value is the only thing the render rows can be refused
  // for.
  const std::string genes = "6,2,8,1,2,135,90,10";
  using Parser = void (*)(const std::vector<std::string>&);
  // The three parsers return different types. Lambdas that drop the result and capture nothing all
  // convert to the one plain function pointer the table holds.
  const Parser program = [](const std::vector<std::string>& arguments) { Parse(arguments); };
  const Parser render = [](const std::vector<std::string>& arguments) { ParseRender(arguments); };
  const Parser history = [](const std::vector<std::string>& arguments) {
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    ParseHistoryArguments(views);
  };
  struct Case {
    Parser parse;
    std::vector<std::string> arguments;
    std::string message;
  };
  // A row belongs here for each option that quotes its value in a refusal. Rows about an output
  // file expect the whole name, the others the cut form.
  const Case cases[] = {
      {program, {"--clock", hostile}, "invalid clock " + shown + ": expected HH:MM:SS.CC"},
      {program,
       {"--resume", "r.keys", "--at-generation", hostile},
       "invalid generation " + shown + ": expected a number from 1"},
      {program, {"--scaling", hostile}, "invalid scaling " + shown + ": expected sharp or integer"},
      {program, {"--headless", hostile}, "unknown option " + shown + " (see --help)"},
      {render,
       {"--genes", genes, "--magnification", hostile, "-o", "a.png"},
       "invalid magnification " + shown},
      {render,
       {"--genes", genes, "--scale", hostile, "-o", "a.png"},
       "invalid scale " + shown + ": expected 1 to 16"},
      {render,
       {"--lineage", "l.csv", "--delay", hostile, "-o", "a.gif"},
       "invalid delay " + shown + ": expected 20 to 655350 milliseconds"},
      {render,
       {"--genes", genes, "-o", hostile},
       "output " + whole + " must end in .png, .pbm, .svg or .gif"},
      {render,
       {"--genes", genes, "-o", "a.png", hostile},
       "unknown render option " + shown + " (see render --help)"},
      {history, {"s.keys", "-o", hostile}, "output " + whole + " must end in .png or .svg"},
  };
  for (const Case& c : cases) {
    try {
      c.parse(c.arguments);
      ADD_FAILURE() << "taken: " << c.message;
    } catch (const UsageError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

// Gene sets are drawn in the order they were given, however --genes and --genes-file interleave.
TEST(CommandLineTest, RenderKeepsTheOrderOfGeneSets) {
  testing::ScratchFolder folder;
  // Two sets in one file show that a file's lines stay together at the place where the file was
  // named.
  testing::WriteFile(folder / "two.genes", "2,2,2,2,2,2,2,2\n3,3,3,3,3,3,3,3\n");
  const RenderArguments arguments =
      ParseRender({"--brood", "--genes", "1,1,1,1,1,1,1,1", "--genes-file",
                   (folder / "two.genes").string(), "--genes=4,4,4,4,4,4,4,4", "-o", "b.png"});
  // An assertion that stops the test, because the loop below indexes four sets.
  ASSERT_EQ(arguments.gene_sets.size(), 4u);
  for (std::size_t set = 0; set < 4; ++set) {
    // Each set repeats its own place in the order, so the first gene is enough to tell them apart:
    // 1 from --genes, 2 and 3 from the file, 4 from the last option.
    EXPECT_EQ(arguments.gene_sets[set][0], Integer(set + 1));
  }
}

// The format is read from the output's ending whatever its case, by render and history alike.
TEST(CommandLineTest, AnOutputsEndingGivesItsFormatInAnyCase) {
  const std::string genes = "6,2,8,1,2,135,90,10";
  struct RenderCase {
    std::string output;
    PictureFormat format;
  };
  for (const RenderCase& c :
       {RenderCase{"p.PNG", PictureFormat::Png}, RenderCase{"p.Pbm", PictureFormat::Pbm},
        RenderCase{"p.sVG", PictureFormat::Svg}}) {
    EXPECT_EQ(ParseRender({"--genes", genes, "-o", c.output}).format, c.format) << c.output;
  }
  EXPECT_EQ(ParseRender({"--lineage", "l.csv", "-o", "f.Gif"}).format, PictureFormat::Gif);
  // History reports its format as a flag, true for SVG and false for PNG.
  const auto history_svg = [](const std::string& output) {
    const std::vector<std::string> arguments = {"s.keys", "-o", output};
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    return ParseHistoryArguments(views).svg;
  };
  EXPECT_TRUE(history_svg("h.SVG"));
  EXPECT_FALSE(history_svg("h.Png"));
  // A format that render accepts is still refused by history, so the two lists of endings have to
  // be kept apart.
  EXPECT_THROW(history_svg("h.PBM"), UsageError);
}

// Each subcommand's row names the declaration it documents, and the program's help lists it.
TEST(CommandLineTest, EverySubcommandIsDeclaredUnderItsNameAndListed) {
  const std::string help = HelpText();
  for (const Subcommand& subcommand : Subcommands()) {
    // The name stands both in the table's row and in the declaration, and this keeps the two from
    // drifting apart.
    EXPECT_EQ(subcommand.declaration()->get_name(), subcommand.name);
    EXPECT_NE(help.find("twiglings " + std::string(subcommand.name) + " [OPTION]..."),
              std::string::npos)
        << subcommand.name;
  }
}

// Every line of the help fits the terminal's width, and each option is listed with its value.
TEST(CommandLineTest, HelpListsEveryOptionWithinTheWidth) {
  struct Case {
    std::string help;
    std::vector<std::string> listed;
  };
  // The spaces around an entry are part of the check: they make sure that a whole name with its
  // value was found, not the start of a longer one.
  const Case cases[] = {
      {HelpText(),
       {"  --clock HH:MM:SS.CC ", "  --keys-file FILE ", "  --aspect-corrected ", "  render ",
        "twiglings render [OPTION]..."}},
      {RenderHelpText(),
       {"Usage: twiglings render", "  -o, --output FILE ", "  --genes G1,...,G8[,G9] "}},
  };
  for (const Case& c : cases) {
    std::istringstream lines(c.help);
    for (std::string line; std::getline(lines, line);) {
      // The size leaves out the newline that getline removes, so a line of 98 bytes passes and one
      // of 99 fails.
      EXPECT_LE(line.size(), 98u) << line;
    }
    for (const std::string& listed : c.listed) {
      EXPECT_NE(c.help.find(listed), std::string::npos) << listed;
    }
  }
}

}  // namespace
}  // namespace twig
