#include <gtest/gtest.h>

#include <string>

#include "support/program_run.hpp"
#include "support/scratch_folder.hpp"

namespace twig {
namespace {

using testing::ReadFile;
using testing::RunInFolder;
using testing::ScratchFolder;

TEST(StandardOutputTest, AFailedWriteIsToldOnceAndTheStatusIsNotZero) {
  ScratchFolder folder;
  struct Case {
    std::string command;
    std::string reason;
  };
  for (const Case& failing : std::initializer_list<Case>{
           {"\"$T\" --version >/dev/full", "No space left on device"},
           {"\"$T\" render --help >/dev/full", "No space left on device"},
           {"\"$T\" --help >&-", "Bad file descriptor"},
           // The printer copy, at a normal end and when the keys run out.
           {"\"$T\" --headless --keys 'n{Ctrl+PrintScreen}\n' >/dev/full",
            "No space left on device"},
           {"\"$T\" --headless --keys 'n{Ctrl+PrintScreen}\n' --record r.keys >&-",
            "Bad file descriptor"},
           // The reader is gone by the time the copy is written.
           {"trap '' PIPE; (sleep 0.3; printf 'n{Ctrl+PrintScreen}\\n') | "
            "{ \"$T\" --headless; echo $? >status; } | true; exit $(cat status)",
            "Broken pipe"},
       }) {
    EXPECT_EQ(RunInFolder(folder, "(" + failing.command + ") 2>stderr"), 4) << failing.command;
    // A run that keeps no file first says how to keep one; the failed write is told last, once.
    const std::string told = "twiglings: cannot write standard output: " + failing.reason + "\n";
    const std::string err = ReadFile(folder / "stderr");
    EXPECT_TRUE(err.ends_with(told)) << failing.command << "\n" << err;
    EXPECT_EQ(err.find("cannot write"), err.rfind("cannot write")) << err;
  }
  // The closed standard output lent its number to no file.
  EXPECT_EQ(ReadFile(folder / "r.keys"), "n{Ctrl+PrintScreen}\n");
}

}  // namespace
}  // namespace twig
