#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace twig {

// The window's title: the program's name and the generation being bred, and for a short while
// after the window has done something of its own, such as saving the screen, a word about it.
// Until the list of the window's keys has been shown once, it says where that list is.
// Times are milliseconds on any steady clock.
class WindowTitle {
 public:
  static constexpr std::uint64_t kNoticeMilliseconds = 2000;

  void SetGeneration(int generation) { generation_ = generation; }
  void Notify(std::string notice, std::uint64_t now);
  void KeysListed() { keys_listed_ = true; }

  std::string Text(std::uint64_t now) const;
  // When the title changes next by itself: when a notice runs out.
  std::optional<std::uint64_t> MillisecondsToChange(std::uint64_t now) const;

 private:
  int generation_ = 0;  // none yet
  std::string notice_;
  std::uint64_t notice_until_ = 0;
  bool keys_listed_ = false;
};

}  // namespace twig
