/*
 * Builds the title afresh from the stored state and the caller's clock. A notice ends by
 * comparison with that clock, so the caller must ask for the text again once MillisecondsToChange
 * has run out.
 */
#include "platform/sdl/window_title.hpp"

#include <utility>

namespace twig {

void WindowTitle::Notify(std::string notice, std::uint64_t now) {
  notice_ = std::move(notice);
  // A new notice replaces the old one and its deadline: given at 5000, it shows up to 6999.
  notice_until_ = now + kNoticeMilliseconds;
}

std::string WindowTitle::Text(std::uint64_t now) const {
  std::string text = "Twiglings";
  if (generation_ > 0) {
    text += " \u2014 generation " + std::to_string(generation_);
  }
  if (now < notice_until_) {
    text += " \u2014 " + notice_;
  } else if (!keys_listed_) {
    text += " \u2014 F1: keys";
  }
  return text;
}

std::optional<std::uint64_t> WindowTitle::MillisecondsToChange(std::uint64_t now) const {
  if (now < notice_until_) {
    return notice_until_ - now;
  }
  return std::nullopt;
}

}  // namespace twig
