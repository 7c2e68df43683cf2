/*
 * Runs the program's render command on lineage files and checks the GIF film it writes, or the
 * one-line error and exit status 2 it gives instead. Decode turns a film into plain pictures and
 * timings, and FrameMatches compares a frame with the same genes rendered separately to a PBM. The
 * default magnification is tested apart from the films, by calling LargestMagnificationOnScreen
 * directly and judging its answer by the end points of the painted lines.
 */
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/render/input_genes.hpp"
#include "app/render/largest_magnification.hpp"
#include "console/font8x8.hpp"
#include "drawing/magnification_fits.hpp"
#include "formats/gene_set_table.hpp"
#include "pictures/screen_painter.hpp"
#include "support/pictures.hpp"
#include "support/scratch_folder.hpp"

namespace twig {
namespace {

namespace fs = std::filesystem;
using testing::Picture;
using testing::ReadFile;
using testing::RunProgramIn;
using testing::ScratchFolder;

constexpr const char* kLineage =
    "generation,individual,gene1,gene2,gene3,gene4,gene5,gene6,gene7,gene8,gene9\n"
    "1,3,12,3,2,8,2,7,168,42,0\n"
    "2,5,12,3,2,8,1,7,168,42,0\n"
    "3,1,12,4,2,8,1,7,170,41,1\n";
// Entry n repeats row n of kLineage from gene1 on, in the form that --genes takes. The two lists
// must change together, because frame n of the film is compared with a picture rendered from entry
// n.
constexpr const char* kRowGenes[] = {"12,3,2,8,2,7,168,42,0", "12,3,2,8,1,7,168,42,0",
                                     "12,4,2,8,1,7,170,41,1"};

struct DecodedFilm {
  int width = 0;
  int height = 0;
  int aspect_byte = 0;
  int colours = 0;
  bool loops = false;
  // One entry per image, in hundredths of a second, the unit GIF stores: --delay 120 is expected
  // here as 12.
  std::vector<int> delays_cs;
  std::vector<Picture> frames;
};

// A file that cannot be decoded records a failure and gives an empty film, so the caller has to
// check the number of frames before it indexes them.
DecodedFilm Decode(const fs::path& path) {
  int error = 0;
  GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
  DecodedFilm film;
  if (gif == nullptr || DGifSlurp(gif) == GIF_ERROR) {
    ADD_FAILURE() << "cannot decode " << path;
    return film;
  }
  film.width = gif->SWidth;
  film.height = gif->SHeight;
  film.aspect_byte = gif->AspectByte;
  film.colours = gif->SColorMap != nullptr ? gif->SColorMap->ColorCount : 0;
  for (int image = 0; image < gif->ImageCount; ++image) {
    const SavedImage& saved = gif->SavedImages[image];
    for (int block = 0; block < saved.ExtensionBlockCount; ++block) {
      const ExtensionBlock& extension = saved.ExtensionBlocks[block];
      // The mark of a looping film is an application extension whose 11 bytes read NETSCAPE2.0.
      // One such block on any image is enough, and the loop count itself is not looked at.
      film.loops = film.loops || (extension.Function == APPLICATION_EXT_FUNC_CODE &&
                                  std::string(reinterpret_cast<char*>(extension.Bytes),
                                              extension.ByteCount) == "NETSCAPE2.0");
    }
    GraphicsControlBlock timing;
    DGifSavedExtensionToGCB(gif, image, &timing);
    film.delays_cs.push_back(timing.DelayTime);
    Picture frame{saved.ImageDesc.Width, saved.ImageDesc.Height, {}};
    for (int pixel = 0; pixel < frame.width * frame.height; ++pixel) {
      // The raster holds one colour index per pixel, row after row. Red alone decides whether a
      // pixel is lit, which is enough for a film of two colours, one dark and one bright.
      const GifColorType& colour = gif->SColorMap->Colors[saved.RasterBits[pixel]];
      frame.lit.push_back(colour.Red > 127);
    }
    film.frames.push_back(frame);
  }
  DGifCloseFile(gif, &error);
  return film;
}

// The frame is the rendered picture, except for the label's cells on the top row, which hold the
// label in the program's font.
::testing::AssertionResult FrameMatches(const Picture& frame, const Picture& rendered,
                                        const std::string& label, int scale_x, int scale_y) {
  for (int y = 0; y < rendered.height; ++y) {
    for (int x = 0; x < rendered.width; ++x) {
      // The label has one character per 8-pixel cell from the left edge: "Generation 1" has 12
      // characters and so covers x 0 to 95.
      const int cell = x / 8;
      bool expected = rendered.Lit(x, y);
      if (y < 8 && cell < static_cast<int>(label.size())) {
        // Inside the label's cells the font replaces the picture, unlit bits included. The high
        // bit is the leftmost pixel: x = 10 falls in cell 1 and tests bit 0x80 >> 2 = 0x20.
        expected = (kFont8x8[static_cast<unsigned char>(label[cell])][y] & (0x80 >> (x % 8))) != 0;
      }
      // One rendered pixel must fill its whole block in the frame. At scales 2 and 5, pixel (10,
      // 3) covers frame columns 20 to 21 and rows 15 to 19.
      for (int dy = 0; dy < scale_y; ++dy) {
        for (int dx = 0; dx < scale_x; ++dx) {
          if (frame.Lit(x * scale_x + dx, y * scale_y + dy) != expected) {
            return ::testing::AssertionFailure() << "at " << x << "," << y;
          }
        }
      }
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(LineageFilmTest, EachFrameIsTheRenderedParentWithItsGeneration) {
  struct Case {
    const char* options;
    int scale_x;
    int scale_y;
    // GIF reads a nonzero byte as a pixel width to height ratio of (byte + 15) / 64, so 12 means
    // 27 / 64, about 0.42. The corrected film gets nearly the same shape from blocks of 2 by 5
    // pixels, and its byte is 0.
    int aspect_byte;
    int delay_cs;
  };
  ScratchFolder folder;
  testing::WriteFile(folder / "lineage.csv", kLineage);
  for (const Case& c :
       {Case{"", 1, 1, 12, 50}, Case{"--aspect-corrected --delay 120", 2, 5, 0, 12}}) {
    ASSERT_EQ(RunProgramIn(folder, std::string("render --lineage lineage.csv --magnification 2 ") +
                                       c.options + " -o film.gif"),
              0)
        << ReadFile(folder / "stderr");
    const DecodedFilm film = Decode(folder / "film.gif");
    EXPECT_EQ(film.width, 640 * c.scale_x);
    EXPECT_EQ(film.height, 200 * c.scale_y);
    EXPECT_EQ(film.aspect_byte, c.aspect_byte);
    EXPECT_EQ(film.colours, 2);
    EXPECT_TRUE(film.loops);
    EXPECT_EQ(film.delays_cs, std::vector<int>(3, c.delay_cs));
    // Stops the test here if the film is short, since the loop below indexes three frames.
    ASSERT_EQ(film.frames.size(), 3u);
    for (int row = 0; row < 3; ++row) {
      // The reference picture is rendered at the film's own magnification, 2; with another one the
      // lines would not coincide.
      ASSERT_EQ(RunProgramIn(folder, std::string("render --magnification 2 --genes ") +
                                         kRowGenes[row] + " -o frame.pbm"),
                0);
      EXPECT_TRUE(FrameMatches(film.frames[row], testing::ReadPbm(folder / "frame.pbm"),
                               "Generation " + std::to_string(row + 1), c.scale_x, c.scale_y))
          << "row " << row + 1 << " " << c.options;
    }
  }
}

// Without --magnification every frame shows its biomorph whole: the largest magnification at
// which each frame's lines lie on the screen below the caption, and no larger one.
TEST(LineageFilmTest, DefaultFramesAllLieOnTheScreen) {
  std::vector<GeneTable> tables;
  for (const LineageRow& row : ReadLineageRows(TWIGLINGS_SOURCE_DIR "/docs/example-lineage.csv")) {
    tables.push_back(TableOf({row.genes}));
  }
  // True when the biomorphs of all the rows fit at this one magnification. The first that does not
  // fit settles the answer.
  const auto on_screen = [&tables](Single magnification) {
    ScreenPainter painter(true);
    for (const GeneTable& genes : tables) {
      // Asked before painting, so that a magnification refused here is never handed to the
      // painter.
      if (!MagnificationFits(genes, 1, magnification)) {
        return false;
      }
      painter.PaintMagnified(genes, 1, magnification);
      for (const DrawnLine& line : painter.Lines()) {
        for (const auto& [x, y] : {std::pair{line.x1, line.y1}, std::pair{line.x2, line.y2}}) {
          // Checking both ends is enough: a straight line between two points of a rectangle stays
          // inside it. Rows 0 to 7 are kept free for the caption, hence the lower bound of 8 for
          // y.
          if (x < 0 || x > 639 || y < 8 || y > 199) {
            return false;
          }
        }
      }
    }
    return true;
  };
  const Single largest = LargestMagnificationOnScreen(tables);
  EXPECT_GE(largest, 1.0f);
  EXPECT_TRUE(on_screen(largest));
  // The very next representable number above the answer must already fail, which proves that the
  // answer is the largest and not merely one that fits.
  EXPECT_FALSE(on_screen(std::nextafter(largest, 1e30f)));
}

TEST(LineageFilmTest, ARowThatCannotBeReadOrDrawnIsRefusedByItsLine) {
  struct Case {
    const char* lineage;
    const char* options;
    const char* message;
  };
  const std::string header =
      "generation,individual,gene1,gene2,gene3,gene4,gene5,gene6,gene7,gene8,gene9\n";
  ScratchFolder folder;
  for (const Case& c : {
           Case{"gen,ind\n1,1\n", "", "lineage file 'lineage.csv' line 1: expected the header"},
           Case{"header", "", "lineage file 'lineage.csv' holds no generation"},
           Case{"header1,1,6,2,8\n", "", "lineage file 'lineage.csv' line 2: bad genes"},
           Case{"header1,1,6,2,8,1,2,135,90,10,0\nx,1,6,2,8,1,2,135,90,10,0\n", "",
                "line 3: expected generation,individual,gene1,...,gene9"},
           // The second angle less the first overflows: no magnification can draw it.
           Case{"header1,1,6,2,8,1,2,135,90,10,0\n2,1,6,2,8,1,2,-32768,32767,10,0\n", "",
                "line 3: these genes cannot be drawn: Overflow"},
           Case{"header1,1,6,2,8,1,2,135,90,10,0\n", "--magnification 1e6",
                "line 2 beyond the 16-bit coordinates"},
           Case{"header1,1,6,2,8,1,2,135,90,10,0\n", "--delay 5", "invalid delay '5'"},
           Case{"header1,1,6,2,8,1,2,135,90,10,0\n", "--scale 2", "without --scale"},
           Case{"header1,1,6,2,8,1,2,135,90,10,0\n", "--brood", "no --brood"},
       }) {
    std::string lineage = c.lineage;
    // The word "header" at the start of a case stands for the real header line, and its 6 letters
    // are cut off. The case without it keeps its wrong first line.
    if (lineage.starts_with("header")) {
      lineage = header + lineage.substr(6);
    }
    testing::WriteFile(folder / "lineage.csv", lineage);
    EXPECT_EQ(RunProgramIn(folder, std::string("render --lineage lineage.csv ") + c.options +
                                       " -o film.gif"),
              2)
        << c.lineage;
    const std::string err = ReadFile(folder / "stderr");
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    // The only line break is the last character, so the message is a single line. An empty text
    // would also pass, as npos equals 0 - 1, but the check above has already asked for the
    // message.
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
    EXPECT_FALSE(fs::exists(folder / "film.gif")) << c.lineage;
  }
  // Here options holds the whole command line and lineage is not used. The file lineage.csv left
  // by the last case above is well formed, so the film.png case is refused for its output name
  // alone.
  for (const Case& c : {
           Case{"", "render --genes 6,2,8,1,2,135,90,10 -o film.gif", "give --lineage"},
           Case{"", "render --lineage missing.csv -o film.gif",
                "cannot read lineage file 'missing.csv': No such file or directory"},
           Case{"", "render --lineage . -o film.gif", "lineage file '.' is a directory"},
           Case{"", "render --lineage /dev/zero -o film.gif", "holds more than 1 MiB"},
           Case{"", "render --lineage lineage.csv -o film.png", "give -o FILE.gif"},
           Case{"", "render --genes 6,2,8,1,2,135,90,10 --delay 100 -o a.png", "--delay is for"},
       }) {
    EXPECT_EQ(RunProgramIn(folder, c.options), 2) << c.options;
    EXPECT_NE(ReadFile(folder / "stderr").find(c.message), std::string::npos)
        << ReadFile(folder / "stderr");
    EXPECT_FALSE(fs::exists(folder / "film.gif"));
  }
}

}  // namespace
}  // namespace twig
