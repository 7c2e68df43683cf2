#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "formats/recorded_session.hpp"
#include "platform/platform_decorator.hpp"

namespace twig {

// Gives the clock readings of a recorded session back at the moments they were taken, counted in
// keys: a setting holds for the readings after its place among the keys, and two settings at one
// place are given out one per reading, as they were recorded. Before the first setting the inner
// platform's own clock answers. The keys themselves come from the inner platform's script.
class ReplayingPlatform final : public PlatformDecorator {
 public:
  ReplayingPlatform(Platform& inner, std::vector<ClockSetting> settings)
      : PlatformDecorator(inner), settings_(std::move(settings)) {}

  bool HoldsSettings() const { return !settings_.empty(); }

  // Starts again from the first key, with these settings.
  void Restart(std::vector<ClockSetting> settings) {
    settings_ = std::move(settings);
    next_setting_ = 0;
    keys_taken_ = 0;
    current_.reset();
  }

  // A setting read later, from keys that arrive as the session runs; it lies after all the others.
  void AddSetting(const ClockSetting& setting) { settings_.push_back(setting); }

  Key WaitForKey(const Screen& screen) override;
  TimeOfDay ReadClock() override;
  std::optional<Key> Attend(const Screen& screen) override;

 private:
  bool Due(std::size_t setting) const {
    return setting < settings_.size() && settings_[setting].keys_before <= keys_taken_;
  }

  std::vector<ClockSetting> settings_;
  std::size_t next_setting_ = 0;
  std::size_t keys_taken_ = 0;
  std::optional<TimeOfDay> current_;
};

}  // namespace twig
