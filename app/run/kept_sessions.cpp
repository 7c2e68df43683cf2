/*
 * Names, claims, lists, reads and tidies the session files of one folder. A file's name carries
 * its start and its number within that second, and the order of sessions comes from the names; the
 * time of last writing counts only in tidying. Files whose names do not fit the pattern are not
 * listed, and so are not removed by tidying either.
 */
#include "app/run/kept_sessions.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <system_error>

#include "app/files/input_file.hpp"
#include "formats/key_script.hpp"
#include "formats/key_stream.hpp"
#include "formats/usage_error.hpp"
#include "formats/write_error.hpp"

namespace twig {

namespace {

constexpr std::string_view kExtension = ".keys";
constexpr std::size_t kStampLength = 15;  // YYYYMMDD-HHMMSS
// Tidying passes over this many of the latest, whatever their age.
constexpr std::size_t kAlwaysKept = 200;
constexpr std::chrono::hours kKeptFor{24 * 30};

// What orders kept sessions: the start's stamp, then the number within its second.
struct NameOrder {
  // The stamp has a fixed width with the largest unit first, so comparing it as text compares
  // times. It must stay the first member, as the comparison goes in order of declaration.
  std::string stamp;
  // A name without a number is the first of its second.
  int in_second = 1;
  auto operator<=>(const NameOrder&) const = default;
};

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<NameOrder> OrderOfName(std::string_view name) {
  // The stamp's 15 characters and the extension's 5 make 20 the shortest name; anything less would
  // break the fixed positions read below.
  if (!name.ends_with(kExtension) || name.size() < kStampLength + kExtension.size()) {
    return std::nullopt;
  }
  name.remove_suffix(kExtension.size());
  const std::string_view stamp = name.substr(0, kStampLength);
  if (!AllDigits(stamp.substr(0, 8)) || stamp[8] != '-' || !AllDigits(stamp.substr(9))) {
    return std::nullopt;
  }
  NameOrder order{std::string(stamp)};
  const std::string_view rest = name.substr(kStampLength);
  if (rest.empty()) {
    return order;
  }
  const std::string_view number = rest.substr(1);
  // "-2" gives 2. A bare "-", a number too large for an int and "-1" are refused; KeptSessionName
  // writes no number for the first of a second.
  if (rest[0] != '-' || number.empty() || !AllDigits(number) ||
      std::from_chars(number.data(), number.data() + number.size(), order.in_second).ec !=
          std::errc{} ||
      order.in_second < 2) {
    return std::nullopt;
  }
  return order;
}

// A relative path counts as not set, and so does an empty value, whose first character is the
// terminator.
std::optional<std::filesystem::path> Absolute(const char* value) {
  if (value == nullptr || value[0] != '/') {
    return std::nullopt;
  }
  return std::filesystem::path(value);
}

}  // namespace

std::optional<std::filesystem::path> KeptSessionsFolder() {
  std::optional<std::filesystem::path> state = Absolute(std::getenv("XDG_STATE_HOME"));
  if (!state) {
    const std::optional<std::filesystem::path> home = Absolute(std::getenv("HOME"));
    if (!home) {
      return std::nullopt;
    }
    state = *home / ".local" / "state";
  }
  return *state / "twiglings" / "sessions";
}

std::string KeptSessionName(const std::tm& start, int in_second) {
  std::array<char, 32> stamp{};
  std::strftime(stamp.data(), stamp.size(), "%Y%m%d-%H%M%S", &start);
  std::string name = stamp.data();
  if (in_second > 1) {
    name += "-" + std::to_string(in_second);
  }
  return name + std::string(kExtension);
}

std::filesystem::path ClaimKeptSession(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    throw CannotWrite("folder of kept sessions", folder, error.value());
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  for (int in_second = 1;; ++in_second) {
    std::filesystem::path path = folder / KeptSessionName(local, in_second);
    // O_CREAT with O_EXCL tests for the name and takes it in one step, so of two sessions starting
    // in the same second one gets the plain name and the other meets EEXIST and goes on to "-2".
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0) {
      ::close(descriptor);
      return path;
    }
    // Only a taken name is worth another number; trying on after a full disk, say, could go on for
    // ever.
    if (errno != EEXIST) {
      throw CannotWrite("kept session", path, errno);
    }
  }
}

std::vector<std::filesystem::path> KeptSessionsLatestFirst(const std::filesystem::path& folder) {
  std::vector<std::pair<NameOrder, std::filesystem::path>> found;
  std::error_code error;
  // A folder that cannot be opened sets error and gives an iterator already at its end, so the
  // list comes out empty.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (const std::optional<NameOrder> order = OrderOfName(entry.path().filename().string())) {
      found.emplace_back(*order, entry.path());
    }
  }
  // Pairs compare by name order first, and by path only on a tie, as between "-2" and "-02".
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a > b; });
  std::vector<std::filesystem::path> sessions;
  sessions.reserve(found.size());
  for (auto& [order, path] : found) {
    sessions.push_back(std::move(path));
  }
  return sessions;
}

// Just these two errors mean unreadable; others pass through to the caller.
std::optional<RecordedSession> ReadKeptSession(const std::filesystem::path& path) {
  try {
    const InputFile file(path, "kept session");
    const std::string text = file.ReadWhole(kMostKeysFileBytes);
    return ParseKeptSession(text);
  } catch (const UsageError& /*unreadable*/) {
    return std::nullopt;
  } catch (const KeyScriptError& /*unreadable*/) {
    return std::nullopt;
  }
}

void TidyKeptSessions(const std::filesystem::path& folder, std::filesystem::file_time_type now) {
  const std::vector<std::filesystem::path> sessions = KeptSessionsLatestFirst(folder);
  // Index 200 is the 201st latest, so a folder of 200 sessions or fewer loses nothing.
  for (std::size_t at = kAlwaysKept; at < sessions.size(); ++at) {
    std::error_code error;
    const auto written = std::filesystem::last_write_time(sessions[at], error);
    // The file is read last, and only when it is old enough to go. One whose time cannot be had
    // stays.
    if (!error && now - written > kKeptFor && ReadKeptSession(sessions[at])) {
      // A failed removal lands in error instead of throwing, so the loop goes on to the next file.
      std::filesystem::remove(sessions[at], error);
    }
  }
}

}  // namespace twig
