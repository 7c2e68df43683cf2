/*
 * Checks the render command against the interactive session, which serves as the reference for its
 * pictures, and checks its file formats and refusals. Render calls the command inside the test
 * process, where bad input arrives as a UsageError; the last test starts the real program to see
 * the status and message that a user gets. Pictures are compared as pixels: a session screen with
 * a PBM file, and the lines of an SVG file, drawn again, with the PBM of the same genes.
 */
#include "app/render/render_command.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "console/console.hpp"
#include "console/draw_line.hpp"
#include "formats/key_script.hpp"
#include "formats/pbm_file.hpp"
#include "formats/usage_error.hpp"
#include "session/run_session.hpp"
#include "support/scratch_folder.hpp"
#include "support/screen_keeper.hpp"
#include "support/scripted_headless.hpp"

namespace twig {
namespace {

using testing::ReadFile;
using testing::ScratchFolder;
using testing::ScreenKeeper;
using testing::WriteFile;

int Render(const std::vector<std::string>& arguments) {
  // The views point into the caller's strings, which stay alive until the command returns.
  const std::vector<std::string_view> views(arguments.begin(), arguments.end());
  return RunRenderCommand(views);
}

// Text cells, columns 1..last_column of rows first_row..last_row, that the dialogue writes over its
// drawing.
struct TextOver {
  int first_row;
  int last_row;
  int last_column;
};

bool UnderText(int x, int y, const std::vector<TextOver>& text) {
  for (const TextOver& area : text) {
    // Rows and columns of text count from 1 and pixels from 0, hence the + 1. An area has no first
    // column, because it starts at the left edge.
    const int row = y / Screen::kCellSize + 1;
    if (row >= area.first_row && row <= area.last_row &&
        x / Screen::kCellSize + 1 <= area.last_column) {
      return true;
    }
  }
  return false;
}

bool PbmPixel(const std::string& pbm, int x, int y) {
  // The pixels start right after this 11-byte header, which is assumed and not checked. Pixel (10,
  // 0) is in byte 11 + 1 = 12, under the mask 0x80 >> 2 = 0x20. A file that is too short makes
  // at() throw.
  const std::size_t header = std::string("P4\n640 200\n").size();
  const auto byte = static_cast<unsigned char>(pbm.at(header + y * Screen::kBytesPerRow + x / 8));
  return (byte & (0x80 >> (x % 8))) != 0;
}

// Every pixel outside the text is the same; returns how many of them are lit, so that a test can
// tell an empty comparison from a real one.
int ExpectSamePicture(const Screen& dialogue, const std::string& rendered,
                      const std::vector<TextOver>& text) {
  int lit = 0;
  int differing = 0;
  for (int y = 0; y < Screen::kHeight; ++y) {
    for (int x = 0; x < Screen::kWidth; ++x) {
      if (UnderText(x, y, text)) {
        continue;
      }
      lit += dialogue.Pixel(x, y) ? 1 : 0;
      // The count goes up only for pixels that differ, and only the first is named, so a wrong
      // picture gives one position instead of thousands of failures.
      if (dialogue.Pixel(x, y) != PbmPixel(rendered, x, y) && differing++ == 0) {
        ADD_FAILURE() << "first differing pixel (" << x << ", " << y << ")";
      }
    }
  }
  EXPECT_EQ(differing, 0);
  return lit;
}

// A brood of 16 from typed genes, every individual viewed alone at magnification 2, then the end.
std::string ViewEveryOneKeys() {
  // Y chooses typed genes and the next eight lines are their values, the first of them 16. Each
  // view then takes four answers: Y, the individual, magnification 2 and RETURN to go on. N
  // declines a further view and 0 ends the session.
  std::string keys = "Y\n16\n5\n4\n3\n2\n150\n70\n12\n\n\n";
  for (int individual = 1; individual <= 16; ++individual) {
    keys += "Y\n" + std::to_string(individual) + "\n2\n\n";
  }
  return keys + "N\n0\n";
}

TEST(RenderCommandTest, DrawsTheBroodAndTheMagnifiedViewPixelForPixelAsTheDialogue) {
  ScratchFolder folder;
  testing::ScriptedHeadless headless(ViewEveryOneKeys());
  ScreenKeeper dialogue(headless.Top());
  ASSERT_EQ(RunSession(dialogue, {}), 0);
  const std::vector<Screen> broods = dialogue.Asking("Do you want to see any");
  const std::vector<Screen> magnified = dialogue.Asking("Press RETURN to continue");
  // The question comes once before each of the 16 views and once more for the final N, which makes
  // 17 screens but only 16 views.
  ASSERT_EQ(broods.size(), 17u);
  ASSERT_EQ(magnified.size(), 16u);

  std::vector<std::string> brood_arguments = {"--brood", "-o", (folder / "brood.pbm").string()};
  for (std::size_t individual = 1; individual <= magnified.size(); ++individual) {
    // The genes are read from the text of the session's own screen, so the command draws exactly
    // what the session says it drew.
    const std::string genes = ScreenKeeper::ListedGenes(magnified[individual - 1]);
    // Collected in the order 1 to 16, because the brood picture has to place each individual where
    // the session did.
    brood_arguments.insert(brood_arguments.end(), {"--genes", genes});
    const std::string output = (folder / ("alone" + std::to_string(individual) + ".pbm")).string();
    ASSERT_EQ(Render({"--genes", genes, "--magnification", "2", "-o", output}), 0);
    // Left out are columns 1 to 44 of row 1 and columns 1 to 21 of rows 12 to 20, where the
    // session writes text. More than 100 lit pixels must remain, or the match would mean little.
    EXPECT_GT(
        ExpectSamePicture(magnified[individual - 1], ReadFile(output), {{1, 1, 44}, {12, 20, 21}}),
        100)
        << "individual " << individual << ": " << genes;
  }
  ASSERT_EQ(Render(brood_arguments), 0);
  const std::string brood = ReadFile(folder / "brood.pbm");
  // All 17 brood screens must equal the one rendered file, so the brood must also come back
  // unchanged after each single view.
  for (const Screen& screen : broods) {
    EXPECT_GT(ExpectSamePicture(screen, brood, {{1, 1, 63}}), 1000);
  }
}

// The lines of an SVG file, as the screen is given them.
std::vector<DrawnLine> SvgLines(const std::string& svg) {
  // Matches whole numbers only, with these attributes in this order. A line written in another way
  // is passed over, and its missing pixels then show up in the comparison with the PBM.
  const std::regex element(R"re(<line x1="(-?\d+)" y1="(-?\d+)" x2="(-?\d+)" y2="(-?\d+)"/>)re");
  std::vector<DrawnLine> lines;
  for (auto match = std::sregex_iterator(svg.begin(), svg.end(), element);
       match != std::sregex_iterator(); ++match) {
    lines.push_back({std::stoi((*match)[1]), std::stoi((*match)[2]), std::stoi((*match)[3]),
                     std::stoi((*match)[4])});
  }
  return lines;
}

TEST(RenderCommandTest, SvgHoldsTheExactLinesThatLightThePixels) {
  ScratchFolder folder;
  // Magnified past every edge, so that clipping and the real stem end are both in play.
  for (const std::vector<std::string>& picture :
       {std::vector<std::string>{"--genes", "6,6,5,3,2,150,70,13", "--magnification", "2.5"},
        std::vector<std::string>{"--brood", "--genes", "6,2,8,1,2,135,90,10", "--genes",
                                 "6,7,2,2,3,20,95,30"}}) {
    // The two commands differ only in the output name, whose ending selects the format.
    std::vector<std::string> svg_arguments = picture;
    svg_arguments.insert(svg_arguments.end(), {"-o", (folder / "p.svg").string()});
    std::vector<std::string> pbm_arguments = picture;
    pbm_arguments.insert(pbm_arguments.end(), {"-o", (folder / "p.pbm").string()});
    ASSERT_EQ(Render(svg_arguments), 0);
    ASSERT_EQ(Render(pbm_arguments), 0);

    const std::vector<DrawnLine> lines = SvgLines(ReadFile(folder / "p.svg"));
    // Guards against a pattern that matches nothing, which would leave only a blank screen to
    // compare.
    ASSERT_GT(lines.size(), 20u);
    Screen screen;
    screen.SetMode(ScreenMode::Graphics);
    for (const DrawnLine& line : lines) {
      // The lines are drawn in file order with the console's own routine, on a screen already
      // switched to graphics, so equal files mean that the SVG holds the coordinates behind the
      // pixels.
      DrawLine(screen, line.x1, line.y1, line.x2, line.y2);
    }
    EXPECT_EQ(PbmText(screen), ReadFile(folder / "p.pbm")) << picture[1];
  }
}

TEST(RenderCommandTest, PngSizeFollowsTheScaleAndThePixelShape) {
  struct Case {
    std::vector<std::string> options;
    std::uint32_t width;
    std::uint32_t height;
  };
  // By default a screen pixel becomes 2 by 5 image pixels, so 640 by 200 gives 1280 by 1000, and
  // --scale 3 gives 3840 by 3000. Asking for --aspect-corrected changes nothing, while
  // --display-pixels keeps pixels square: 640 * 3 = 1920 by 200 * 3 = 600.
  const Case cases[] = {
      {{}, 1280, 1000},
      {{"--scale", "3"}, 3840, 3000},
      {{"--aspect-corrected"}, 1280, 1000},
      {{"--scale=2", "--aspect-corrected"}, 2560, 2000},
      {{"--display-pixels"}, 640, 200},
      {{"--scale", "3", "--display-pixels"}, 1920, 600},
  };
  ScratchFolder folder;
  for (const Case& c : cases) {
    std::vector<std::string> arguments = {"--genes", "6,2,8,1,2,135,90,10", "-o",
                                          (folder / "p.png").string()};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    ASSERT_EQ(Render(arguments), 0);
    const std::string png = ReadFile(folder / "p.png");
    // The header is read up to byte 23, the last byte of the height, so a shorter file must stop
    // the test here.
    ASSERT_GT(png.size(), 24u);
    const auto big_endian = [&png](std::size_t at) {
      std::uint32_t value = 0;
      for (std::size_t i = 0; i < 4; ++i) {
        // The cast keeps a byte above 127 from being extended with its sign. The height 1000 is
        // stored as 0, 0, 3, 0xE8 and builds up as 3 * 256 + 232.
        value = (value << 8) | static_cast<unsigned char>(png[at + i]);
      }
      return value;
    };
    // IHDR comes first: width and height after the signature, the length and the chunk type.
    EXPECT_EQ(big_endian(16), c.width);
    EXPECT_EQ(big_endian(20), c.height);
  }
}

TEST(RenderCommandTest, GenesFileGivesOneSetPerLineAndNamesTheBadLine) {
  ScratchFolder folder;
  // A ninth gene is taken and not drawn; blanks and a carriage return around the values are
  // skipped.
  WriteFile(folder / "genes.txt",
            "# two favourites\n6,2,8,1,2,135,90,10,7\n\n 6, 3, 5, 2, 2, -40, 100, 9 \r\n");
  ASSERT_EQ(Render({"--brood", "--genes-file", (folder / "genes.txt").string(), "-o",
                    (folder / "file.pbm").string()}),
            0);
  ASSERT_EQ(Render({"--brood", "--genes", "6,2,8,1,2,135,90,10", "--genes", "6,3,5,2,2,-40,100,9",
                    "-o", (folder / "typed.pbm").string()}),
            0);
  EXPECT_EQ(ReadFile(folder / "file.pbm"), ReadFile(folder / "typed.pbm"));

  WriteFile(folder / "bad.txt", "6,2,8,1,2,135,90,10\n\n6,2,8,1,2,135,90\n");
  try {
    Render({"--genes-file", (folder / "bad.txt").string(), "-o", (folder / "bad.png").string()});
    // Reached only if the command did not throw.
    ADD_FAILURE() << "a bad genes file was taken";
  } catch (const UsageError& error) {
    EXPECT_NE(std::string(error.what()).find("line 3: bad genes '6,2,8,1,2,135,90': 7 values"),
              std::string::npos)
        << error.what();
  }
}

TEST(RenderCommandTest, RefusesWhatItCannotUseWithOneLineAndWritesNothing) {
  ScratchFolder folder;
  const std::string png = (folder / "p.png").string();
  const std::string genes = "6,2,8,1,2,135,90,10";
  struct Case {
    std::vector<std::string> arguments;
    std::string message_part;
  };
  // Several cases sit just past a limit: 32768 is one more than a signed 16-bit number holds, 11
  // is one over the 10 allowed for gene 2, and 0 and 17 are both refused as scales. The
  // magnification 1e30 is a readable number and is turned down only for the coordinates it would
  // give.
  const Case cases[] = {
      {{"-o", png}, "no genes"},
      {{"--genes", genes}, "no output"},
      {{"--genes", "6,2,8", "-o", png}, "3 values, expected 8 or 9"},
      {{"--genes", genes + ",0,0", "-o", png}, "10 values"},
      {{"--genes", "6,2,8,1,2,135,90,32768", "-o", png}, "gene 8 '32768'"},
      {{"--genes", "6,2,8,1,2,1.5,90,10", "-o", png}, "gene 6 '1.5'"},
      {{"--genes", "6,2,,1,2,135,90,10", "-o", png}, "gene 3 ''"},
      {{"--genes", "6,11,8,1,2,135,90,10", "-o", png}, "at most 10"},
      {{"--genes", genes, "--genes", genes, "-o", png}, "one gene set, not 2"},
      {{"--brood", "--genes", genes, "--magnification", "2", "-o", png}, "not the brood"},
      {{"--genes", genes, "--magnification", "two", "-o", png}, "invalid magnification 'two'"},
      {{"--genes", genes, "--magnification", "1e30", "-o", png}, "beyond the 16-bit"},
      {{"--genes", genes, "-o", (folder / "p.jpg").string()},
       "must end in .png, .pbm, .svg or .gif"},
      {{"--genes", genes, "--scale", "2", "-o", (folder / "p.svg").string()}, "PNG output only"},
      {{"--genes", genes, "--display-pixels", "-o", (folder / "p.pbm").string()},
       "PNG output only"},
      {{"--genes", genes, "--display-pixels", "--aspect-corrected", "-o", png}, "not both"},
      {{"--genes", genes, "--scale", "0", "-o", png}, "invalid scale '0'"},
      {{"--genes", genes, "--scale", "17", "-o", png}, "invalid scale '17'"},
      {{"--genes", genes, "-o", (folder / "missing" / "p.png").string()}, "cannot write output"},
      {{"--genes-file", (folder / "missing.txt").string(), "-o", png}, "cannot read genes file"},
      {{"--genes", genes, "--bogus", "-o", png}, "unknown render option '--bogus'"},
      {{"--genes"}, "needs a value"},
  };
  // Built in a loop because it needs 17 sets, one more than a brood may hold.
  std::vector<std::string> brood = {"--brood", "-o", png};
  for (int set = 0; set < 17; ++set) {
    brood.insert(brood.end(), {"--genes", genes});
  }
  std::vector<Case> all(std::begin(cases), std::end(cases));
  all.push_back({brood, "at most 16 gene sets, not 17"});
  for (const Case& c : all) {
    try {
      Render(c.arguments);
      ADD_FAILURE() << "taken: " << c.message_part;
    } catch (const UsageError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(c.message_part), std::string::npos) << message;
      // The message itself carries no line break, so it stays one line wherever it is printed.
      EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
    // The folder is shared by all the cases and must stay empty throughout, so a file left under
    // any name is noticed.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path())) << c.message_part;
  }
}

// The program itself: one line on stderr and exit status 2, also for genes that only fail as they
// are drawn; and no file is left behind by a drawing that failed.
TEST(RenderCommandTest, ProgramRefusesBadGenesWithStatusTwo) {
  ScratchFolder folder;
  const std::string output = (folder / "p.png").string();
  // The first set fails while it is read. The second is made of readable numbers and fails only
  // when drawn, after the command has accepted its arguments.
  for (const std::string genes : {"6,2,x,1,2,135,90,10", "6,2,300,300,3,135,90,10"}) {
    const std::string command = "'" TWIGLINGS_BINARY "' render --genes " + genes + " -o '" +
                                output + "' 2>'" + (folder / "stderr").string() + "'";
    const int status = std::system(command.c_str());
    // The exit status has a meaning only if the program ended by itself, so this is settled first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2) << genes;
    const std::string err = ReadFile(folder / "stderr");
    EXPECT_EQ(err.rfind("twiglings: ", 0), 0u) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
    EXPECT_FALSE(std::filesystem::exists(output)) << genes;
  }
  // Each run overwrites stderr, so the file now holds the message for the last set in the list.
  // The set that overflows has to stay last.
  EXPECT_NE(ReadFile(folder / "stderr").find("cannot be drawn: Overflow"), std::string::npos);
}

}  // namespace
}  // namespace twig
