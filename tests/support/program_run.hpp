#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "support/scratch_folder.hpp"

namespace twig::testing {

// Runs a shell command in the folder, where $T names the program; returns its exit status, or
// 128 + the signal that ended it.
inline int RunInFolder(const ScratchFolder& folder, const std::string& command) {
  const std::string line =
      "cd '" + folder.Path().string() + "' && T='" TWIGLINGS_BINARY "' && " + command;
  const int status = std::system(line.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The program running in the folder with its keys typed into a pipe as the test goes, its
// standard output and error kept in the files "stdout" and "stderr".
class RunningProgram {
 public:
  RunningProgram(const ScratchFolder& folder, std::vector<std::string> arguments) {
    int keys[2];
    if (::pipe(keys) != 0) {
      throw std::runtime_error("no pipe");
    }
    process_ = ::fork();
    if (process_ == 0) {
      ::dup2(keys[0], 0);
      ::close(keys[1]);
      if (::chdir(folder.Path().c_str()) != 0) {
        ::_exit(127);
      }
      ::dup2(::open("stdout", O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
      ::dup2(::open("stderr", O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
      std::vector<char*> argv{const_cast<char*>(TWIGLINGS_BINARY)};
      for (std::string& argument : arguments) {
        argv.push_back(argument.data());
      }
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(keys[0]);
    keys_ = keys[1];
  }
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;
  ~RunningProgram() {
    if (process_ > 0) {
      ::kill(process_, SIGKILL);
      Wait();
    }
  }

  void Type(std::string_view keys) const {
    // A program that has ended takes no more keys; its status tells the test.
    if (::write(keys_, keys.data(), keys.size()) < 0) {
      return;
    }
  }
  void Signal(int signal) const { ::kill(process_, signal); }

  // The exit status, or 128 + the signal that ended it.
  int Wait() {
    if (keys_ >= 0) {
      ::close(keys_);
      keys_ = -1;
    }
    int status = 0;
    ::waitpid(process_, &status, 0);
    process_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

 private:
  pid_t process_ = -1;
  int keys_ = -1;
};

// Waits, up to ten seconds, for the program to write the file; true when it did.
inline bool AppearsSoon(const std::filesystem::path& path) {
  for (int tries = 0; tries < 1000 && !std::filesystem::exists(path); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return std::filesystem::exists(path);
}

}  // namespace twig::testing
