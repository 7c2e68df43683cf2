#include "formats/temporaries.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstring>
#include <set>
#include <string>
#include <utility>

namespace twig {

namespace {

constexpr std::size_t kLongestPath = 4096;
constexpr std::size_t kSlots = 8;

// A slot is claimed by the thread that moves it from Free to Filling, and read by the signal
// handler only once Noted; lock-free atomics are safe in a handler.
enum SlotState : int { kFree, kFilling, kNoted };
struct Slot {
  std::atomic<int> state{kFree};
  char path[kLongestPath] = {};
};
Slot in_flight[kSlots];
static_assert(std::atomic<int>::is_always_lock_free);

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

// The writer's process id leads the name. A process may still be writing though it changed
// nothing for a while (a long experiment between its runs), so only a temporary whose writer has
// gone is ever another's to remove. Where its id is in use again, it waits for a later cleaning.
bool WriterHasGone(const std::string& name) {
  const std::string_view id = std::string_view(name).substr(kTemporaryPrefix.size());
  pid_t writer = 0;
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), writer);
  return error == std::errc() && writer > 0 && ::kill(writer, 0) != 0 && errno == ESRCH;
}

bool IsStale(const std::filesystem::path& path) {
  if (!WriterHasGone(path.filename().string())) {
    return false;
  }
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
      status.st_uid != ::geteuid()) {
    return false;
  }
  const auto changed = std::chrono::system_clock::from_time_t(status.st_mtime);
  return std::chrono::system_clock::now() - changed > kStaleAfter;
}

}  // namespace

int NoteTemporaryInFlight(const std::filesystem::path& path) noexcept {
  const std::string& name = path.native();
  if (name.size() >= kLongestPath) {
    return -1;
  }
  for (std::size_t slot = 0; slot < kSlots; ++slot) {
    int free = kFree;
    if (in_flight[slot].state.compare_exchange_strong(free, kFilling)) {
      std::memcpy(in_flight[slot].path, name.c_str(), name.size() + 1);
      in_flight[slot].state = kNoted;
      return static_cast<int>(slot);
    }
  }
  return -1;
}

void ForgetTemporaryInFlight(int slot) noexcept {
  if (slot >= 0) {
    in_flight[slot].state = kFree;
  }
}

void RemoveTemporariesInFlight() noexcept {
  for (Slot& slot : in_flight) {
    int noted = kNoted;
    if (slot.state.compare_exchange_strong(noted, kFilling)) {
      ::unlink(slot.path);
      slot.state = kFree;
    }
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
