#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/cli/declare_options.hpp"
#include "app/cli/documented_program.hpp"
#include "app/cli/manual_page.hpp"
#include "app/cli/program_manual.hpp"
#include "app/cli/usage_tables.hpp"
#include "app/cli/window_keys_docs.hpp"
#include "support/program_run.hpp"
#include "support/scratch_folder.hpp"

namespace twig {
namespace {

// A command whose texts hold what roff and Markdown would otherwise take as markup.
class TrickyCommand : public ::testing::Test {
 protected:
  TrickyCommand() : app_(NewCommand("tool", "Sort things: a \\ and a | here", help_)) {
    AddValue(*app_, "-d,--dot", "FILE", ".starts with a dot, then *stars*", [](const auto&) {});
    AddFlag(*app_, "--quote", flag_, "'starts with a quote");
    // The footer holds two kinds of paragraph: the first is plain text, while the words before the
    // colon in the second become a section heading in the manual page.
    app_->footer("A paragraph of its own.\n\nExit codes: 0 when all went well");
    bool sub_help = false;
    std::unique_ptr<CLI::App> sub = NewCommand("part", "Does a part.", sub_help);
    AddFlag(*sub, "--whole", flag_, "the whole part");
    app_->add_subcommand(std::move(sub));
  }

  bool help_ = false;
  bool flag_ = false;
  std::unique_ptr<CLI::App> app_;
};

TEST_F(TrickyCommand, ManualPageEscapesAndOrdersItsSections) {
  const ManualSections sections{{{"How to use", {{"", "Plainly."}}}},
                                {{"Files", {{"-f", ".dotted"}}}}};
  const std::string page = ManualPage(*app_, "9.9", "2001-02-03", sections);
  for (const char* expected :
       {".TH TOOL 1 \"2001-02-03\" \"tool 9.9\" \"User Commands\"\n",
        ".SH NAME\ntool \\- sort things\n", "\n.B tool part\n", "Sort things: a \\e and a | here\n",
        ".TP\n.B \\-d, \\-\\-dot \\fIFILE\\fR\n\\&.starts with a dot",
        ".TP\n.B \\-\\-quote\n\\&'starts with a quote\n", ".PP\nA paragraph of its own.\n",
        ".SH \"TOOL PART\"\nDoes a part.\n.TP\n.B \\-h, \\-\\-help\n"}) {
    EXPECT_NE(page.find(expected), std::string::npos) << expected << "\n" << page;
  }
  // A headed paragraph becomes the page's last section, after every subcommand.
  EXPECT_GT(page.find(".SH \"EXIT CODES\"\n0 when all went well\n"), page.find("the whole part"));
  // The given sections: one after the description, before the options; one at the very end.
  const std::size_t use = page.find(".SH \"HOW TO USE\"\n.PP\nPlainly.\n");
  EXPECT_LT(page.find(".SH DESCRIPTION"), use);
  EXPECT_LT(use, page.find(".SH OPTIONS"));
  EXPECT_GT(page.find(".SH \"FILES\"\n.TP\n.B \\-f\n\\&.dotted\n"),
            page.find(".SH \"EXIT CODES\""));
}

// The program's own page has the sections a newcomer looks for, the genes from their legend.
TEST(DocumentationTest, ProgramManualTellsHowToPlayTheGenesFilesAndExamples) {
  const std::string page =
      ManualPage(DocumentedProgram().App(), "1.0", "2001-02-03", ProgramManualSections());
  for (const char* expected :
       {".SH \"HOW TO PLAY\"", ".SH \"KEYS IN THE WINDOW\"", ".SH \"GENES\"", ".SH \"FILES\"",
        ".SH \"EXAMPLES\"", ".TP\n.B 6\nangle (degrees) of 1st branch from stem (default 135)\n",
        ".TP\n.B F12\nsaves the screen as it stands"}) {
    EXPECT_NE(page.find(expected), std::string::npos) << expected;
  }
}

TEST_F(TrickyCommand, UsageTablesEscapeMarkdown) {
  const std::string tables = UsageTables(*app_);
  // In a Markdown table a bare pipe would end the cell and stars would mark emphasis, so both get
  // a backslash and a backslash is doubled. The leading dot, special only to roff, stays as it is.
  EXPECT_NE(tables.find("`tool [OPTION]...`: Sort things: a \\\\ and a \\| here\n"),
            std::string::npos)
      << tables;
  EXPECT_NE(tables.find("| `-d, --dot FILE` | .starts with a dot, then \\*stars\\* |\n"),
            std::string::npos)
      << tables;
  EXPECT_NE(tables.find("`tool part [OPTION]...`: Does a part.\n"), std::string::npos) << tables;
}

// The part of a page between its two markers, which scripts/update-usage writes.
std::string Written(const std::string& file, const std::string& begin, const std::string& end) {
  const std::string page = testing::ReadFile(std::string(TWIGLINGS_SOURCE_DIR) + "/" + file);
  const std::size_t start = page.find(begin);
  const std::size_t stop = page.find(end);
  if (start == std::string::npos || stop == std::string::npos || stop < start) {
    return "(no markers " + begin + " and " + end + " in " + file + ")";
  }
  return page.substr(start + begin.size(), stop - start - begin.size());
}

// The pages show the tables that the declaration and the window's key table give.
TEST(DocumentationTest, PagesHoldTheDeclaredOptionsAndTheWindowKeys) {
  EXPECT_EQ(
      Written("docs/usage.md", "<!-- begin: option tables written by scripts/update-usage -->\n",
              "<!-- end: option tables -->"),
      UsageTables(DocumentedProgram().App()))
      << "docs/usage.md and the declared options differ: run scripts/update-usage";
  EXPECT_EQ(
      Written("docs/usage.md", "<!-- begin: window keys written by scripts/update-usage -->\n",
              "<!-- end: window keys -->"),
      WindowKeysMarkdown())
      << "docs/usage.md and the window's key table differ: run scripts/update-usage";
  EXPECT_EQ(
      Written("web/index.html", "<!-- begin: window keys written by scripts/update-usage -->\n",
              "      <!-- end: window keys -->"),
      WindowKeysHtml())
      << "the page's help and the window's key table differ: run scripts/update-usage";
}

// The guide that the title screen names stands beside the program in the build folder and is
// installed with it, and it reads on an 80-column screen: plain ASCII, no line past column 80.
TEST(DocumentationTest, GuideIsInstalledAndFitsEightyColumns) {
  const std::filesystem::path build = std::filesystem::path(TWIGLINGS_BINARY).parent_path();
  const std::string guide = testing::ReadFile(TWIGLINGS_SOURCE_DIR "/docs/TWG.DOC");
  EXPECT_EQ(testing::ReadFile(build / "TWG.DOC"), guide);
  const testing::ScratchFolder folder;
  ASSERT_EQ(testing::RunInFolder(folder, "'" TWIGLINGS_CMAKE "' --install '" + build.string() +
                                             "' --prefix root >/dev/null"),
            0);
  EXPECT_EQ(testing::ReadFile(folder.Path() / "root/share/doc/twiglings/TWG.DOC"), guide);
  std::istringstream lines(guide);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    EXPECT_LE(line.size(), 80U) << "line " << number;
    for (const char c : line) {
      EXPECT_TRUE(c >= ' ' && c <= '~') << "line " << number << " holds byte " << int{c};
    }
  }
}

}  // namespace
}  // namespace twig
