#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/run/broods_file.hpp"
#include "app/run/lineage_file.hpp"
#include "formats/recorded_session.hpp"
#include "platform/headless/headless_platform.hpp"
#include "session/back_and_forward.hpp"
#include "session/decorator_stack.hpp"
#include "session/kept_line.hpp"
#include "session/listener_pair.hpp"
#include "support/scratch_folder.hpp"

namespace twig {
namespace {

using testing::ReadFile;
using testing::ScratchFolder;
using testing::WriteFile;

// Three generations with the clock set before each brood, and an individual viewed alone.
const std::string kStart = "{Clock=10:11:12.13}n\n\n\n\n";
const std::string kToSecond = "n\n3{Clock=11:22:33.44}\n";
const std::string kToThird = "y\n2\n1\n\nn\n4{Clock=12:34:56.78}\n";
const std::string kOriginal = kStart + kToSecond + kToThird;
const std::string kTheEnd = "n\n\n";

// What an earlier run left in the files, which no later run may take away.
const std::string kEarlierLineage =
    "generation,individual,gene1,gene2,gene3,gene4,gene5,gene6,gene7,gene8,gene9\n"
    "1,1,1,1,1,1,1,1,1,1,1\n";
const std::string kEarlierBroods = std::string(BroodRows::kHeader) + "\n1,1,1,1,1,1,1,1,1,1,1,1\n";

// The lineage and broods files, told of the session as the program tells them.
struct Outputs {
  explicit Outputs(const std::filesystem::path& folder)
      : lineage(folder / "lineage.csv"), broods(folder / "broods.csv") {}

  void Finish() {
    lineage.Finish();
    broods.Finish();
  }

  LineageFile lineage;
  BroodsFile broods;
  ListenerPair both{&lineage, &broods};
};

RecordedSession Typed(const std::string& keys) { return ParseRecordedSession(keys); }

// The keys typed in the window, where F2 and F3 replay the kept line.
int RunInTheWindow(const std::string& keys, Outputs& outputs) {
  RecordedSession typed = Typed(keys);
  HeadlessPlatform headless;
  KeptLine line;
  NoKeptSessions none;
  std::optional<BackAndForward> back_and_forward;
  DecoratorStack stack(headless,
                       {.keys = std::move(typed.keys),
                        .clock_settings = std::move(typed.clock_settings),
                        .navigate = [&](const Key& key) { return back_and_forward->Handle(key); },
                        .replayable = true,
                        .keeper = &line});
  back_and_forward.emplace(
      line, *stack.Resuming(), headless, [](const std::vector<std::string>& /*lines*/) {}, none);
  const int status =
      back_and_forward->Run(stack.Top(), {{}, &outputs.both}, [](const BroodGenes& /*brood*/) {});
  outputs.Finish();
  return status;
}

// The keys typed straight through, headless.
int RunStraightThrough(const std::string& keys, Outputs& outputs) {
  RecordedSession typed = Typed(keys);
  HeadlessPlatform headless;
  DecoratorStack stack(
      headless, {.keys = std::move(typed.keys), .clock_settings = std::move(typed.clock_settings)});
  const int status = RunSession(stack.Top(), {{}, &outputs.both});
  outputs.Finish();
  return status;
}

struct OutputsCase {
  const char* name;
  std::string in_the_window;
  std::string straight_through;  // the session as it stands at the window's end
};

class BackForwardOutputsTest : public ::testing::TestWithParam<OutputsCase> {};

// After Back and Forward the lineage and the broods describe the session as it stands: the rows
// of the same session typed straight through, after the earlier run's, never a row twice.
TEST_P(BackForwardOutputsTest, HoldTheRowsOfTheSessionTypedStraightThrough) {
  const OutputsCase& session = GetParam();
  ScratchFolder folder;
  const std::filesystem::path window = folder / "window";
  const std::filesystem::path straight = folder / "straight";
  for (const std::filesystem::path& outputs : {window, straight}) {
    std::filesystem::create_directory(outputs);
    WriteFile(outputs / "lineage.csv", kEarlierLineage);
    WriteFile(outputs / "broods.csv", kEarlierBroods);
  }
  {
    Outputs outputs(window);
    ASSERT_EQ(RunInTheWindow(session.in_the_window, outputs), 0);
  }
  {
    Outputs outputs(straight);
    ASSERT_EQ(RunStraightThrough(session.straight_through, outputs), 0);
  }
  const std::string lineage = ReadFile(straight / "lineage.csv");
  const std::string broods = ReadFile(straight / "broods.csv");
  ASSERT_GT(lineage.size(), kEarlierLineage.size());
  EXPECT_EQ(ReadFile(window / "lineage.csv"), lineage);
  EXPECT_EQ(ReadFile(window / "broods.csv"), broods);
}

INSTANTIATE_TEST_SUITE_P(
    AfterReplays, BackForwardOutputsTest,
    ::testing::Values(
        OutputsCase{"BackThenForward", kOriginal + "{F2}{F3}" + kTheEnd, kOriginal + kTheEnd},
        OutputsCase{"BackThenANewChoice", kOriginal + "{F2}n\n5{Clock=13:00:00.00}\n" + kTheEnd,
                    kStart + kToSecond + "n\n5{Clock=13:00:00.00}\n" + kTheEnd},
        // The same parent again, under another clock: the lineage's row stays, the brood after
        // it differs.
        OutputsCase{"BackThenTheSameParentAnew",
                    kOriginal + "{F2}n\n4{Clock=13:00:00.00}\n" + kTheEnd,
                    kStart + kToSecond + "n\n4{Clock=13:00:00.00}\n" + kTheEnd},
        OutputsCase{"SeveralBacksThenANewChoice",
                    kOriginal + "{F2}{F2}{F3}{F2}n\n2{Clock=13:00:00.00}\n" + kTheEnd,
                    kStart + "n\n2{Clock=13:00:00.00}\n" + kTheEnd},
        OutputsCase{"BackThenTheEnd", kOriginal + "{F2}" + kTheEnd, kStart + kToSecond + kTheEnd},
        OutputsCase{"BackAtTheFirstBroodOnlyRings", kStart + "{F2}" + kToSecond + kTheEnd,
                    kStart + kToSecond + kTheEnd}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace twig
