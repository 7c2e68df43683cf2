#include "formats/temporaries.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <set>
#include <string>
#include <utility>

namespace twig {

namespace {

constexpr std::size_t kLongestPath = 4096;
char in_flight[kLongestPath] = {};
volatile std::sig_atomic_t has_in_flight = 0;

constexpr auto kStaleAfter = std::chrono::minutes(1);

bool IsTemporaryName(const std::string& name) {
  if (!name.starts_with(kTemporaryPrefix)) {
    return false;
  }
  const std::string rest = name.substr(kTemporaryPrefix.size());
  return !rest.empty() && std::count(rest.begin(), rest.end(), '-') == 2 && rest.front() != '-' &&
         rest.back() != '-' && rest.find("--") == std::string::npos &&
         std::all_of(rest.begin(), rest.end(),
                     [](char c) { return c == '-' || (c >= '0' && c <= '9'); });
}

bool IsStale(const std::filesystem::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
      status.st_uid != ::geteuid()) {
    return false;
  }
  const auto changed = std::chrono::system_clock::from_time_t(status.st_mtime);
  return std::chrono::system_clock::now() - changed > kStaleAfter;
}

}  // namespace

void NoteTemporaryInFlight(const std::filesystem::path& path) noexcept {
  const std::string& name = path.native();
  if (name.size() >= kLongestPath) {
    return;
  }
  has_in_flight = 0;
  std::memcpy(in_flight, name.c_str(), name.size() + 1);
  has_in_flight = 1;
}

void ForgetTemporaryInFlight() noexcept { has_in_flight = 0; }

void RemoveTemporaryInFlight() noexcept {
  if (has_in_flight != 0) {
    ::unlink(in_flight);
    has_in_flight = 0;
  }
}

void RemoveStaleTemporaries(const std::filesystem::path& folder) {
  static std::set<std::pair<dev_t, ino_t>> cleaned;
  struct stat status {};
  if (::stat(folder.c_str(), &status) != 0 ||
      !cleaned.emplace(status.st_dev, status.st_ino).second) {
    return;
  }
  std::error_code unreadable;  // then nothing is removed, and the write says why it fails
  for (const auto& entry : std::filesystem::directory_iterator(folder, unreadable)) {
    if (IsTemporaryName(entry.path().filename().string()) && IsStale(entry.path())) {
      std::error_code gone;  // another run's cleaning came first
      std::filesystem::remove(entry.path(), gone);
    }
  }
}

}  // namespace twig
