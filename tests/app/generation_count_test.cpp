#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "support/pictures.hpp"
#include "support/scratch_folder.hpp"

namespace twig {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::RunProgramIn;
using testing::ScratchFolder;

// The generations of a lineage or broods file, each once, in the order they come.
std::string GenerationsIn(const fs::path& file) {
  std::string numbers;
  std::string last;
  const std::string text = ReadFile(file);
  const std::regex row(R"(\n(\d+),)");
  for (auto match = std::sregex_iterator(text.begin(), text.end(), row);
       match != std::sregex_iterator(); ++match) {
    if ((*match)[1].str() != last) {
      last = (*match)[1].str();
      numbers += last + " ";
    }
  }
  return numbers;
}

std::string FirstGenerations(int count) {
  std::string numbers;
  for (int generation = 1; generation <= count; ++generation) {
    numbers += std::to_string(generation) + " ";
  }
  return numbers;
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// A generation is a brood drawn. Every tool counts the same ones: the fossil record draws a row
// for each, --broods lists each, --resume accepts each and no more, and resuming at one hands over
// at its first question (or where the record stops before it), so that the lineage of the replayed
// part holds the generations before it.
TEST(GenerationCountTest, EveryToolCountsTheBroodsDrawn) {
  struct Case {
    const char* what;
    const char* keys;
    std::size_t cut;  // the record's bytes kept, all when 0
    int generations;
    int chosen;
  };
  for (const Case& c : {
           Case{"refused answers that scroll the screen",
                "n\n\n\n\nn\n99999\n99999\n99999\n99999\n99999\n99999\nx\n1\nn\n0\n", 0, 2, 1},
           Case{"a Ctrl+Break before a question", "N\n\n\n\nN\n1\n{Ctrl+Break}", 0, 2, 1},
           Case{"a Ctrl+Break at a question", "N\n\n\n\nN\n1\nN\n{Ctrl+Break}", 0, 2, 1},
           Case{"a record cut in the middle of a key", "N\n\n\n\nN\n1\nN\n2\n{Esc}N\n0\n",
                std::string("N\n\n\n\n{Clock=10:00:00.00}N\n1\n{Clock=10:00:00.00}N\n2\n"
                            "{Clock=10:00:00.00}{Es")
                    .size(),
                3, 2},
           Case{"a record that stops after a brood", "N\n\n\n\nN\n1\nN\n2\n", 0, 3, 2},
           Case{"a failure report before the first brood",
                "Y\n17\n3\n11\n2\n200\nx\n200\n1\n45\n90\n20\n\n\n\n", 0, 0, 0},
       }) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    testing::WriteFile(folder / "keys", c.keys);
    RunProgramIn(folder, "--headless --clock 10:00:00.00 --keys-file keys --record s.keys");
    if (c.cut != 0) {
      const std::string record = ReadFile(folder / "s.keys");
      ASSERT_LT(c.cut, record.size());
      testing::WriteFile(folder / "s.keys", record.substr(0, c.cut));
    }

    ASSERT_EQ(RunProgramIn(folder, "history s.keys -o record.svg"), 0);
    // A cell of individual 1 in each row, after the starting biomorph's.
    const std::size_t rows = Count(ReadFile(folder / "record.svg"), "data-title=\"individual 1:");
    EXPECT_EQ(rows == 0 ? 0 : rows - 1, static_cast<std::size_t>(c.generations));

    RunProgramIn(folder, "--headless --keys-file s.keys --lineage lineage.csv --broods broods.csv");
    EXPECT_EQ(GenerationsIn(folder / "lineage.csv"), FirstGenerations(c.chosen));
    EXPECT_EQ(GenerationsIn(folder / "broods.csv"), FirstGenerations(c.generations));

    for (int generation = 1; generation <= c.generations; ++generation) {
      fs::remove(folder / "resumed.csv");
      EXPECT_EQ(
          RunProgramIn(folder, "--headless --resume s.keys --at-generation " +
                                   std::to_string(generation) + " --keys= --lineage resumed.csv"),
          3)
          << generation;
      EXPECT_EQ(GenerationsIn(folder / "resumed.csv"), FirstGenerations(generation - 1));
    }
    EXPECT_EQ(RunProgramIn(folder, "--headless --keys= --resume s.keys --at-generation " +
                                       std::to_string(c.generations + 1)),
              2);
    const std::string refusal = ReadFile(folder / "stderr");
    EXPECT_NE(refusal.find(c.generations == 0 ? std::string("holds no generation")
                           : c.generations == 1
                               ? std::string("holds 1 generation:")
                               : "holds " + std::to_string(c.generations) + " generations:"),
              std::string::npos)
        << refusal;
  }
}

}  // namespace
}  // namespace twig
