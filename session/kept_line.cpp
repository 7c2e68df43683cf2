#include "session/kept_line.hpp"

#include <algorithm>
#include <utility>

#include "breeding/main_module.hpp"
#include "console/console.hpp"
#include "formats/key_script.hpp"
#include "session/headless_replay.hpp"

namespace twig {

KeptLine::KeptLine(RecordedSession line)
    : line_(std::move(line)), written_(line_.keys.empty() && line_.clock_settings.empty()) {}

KeptLine::Next KeptLine::Expected() const {
  if (clock_readings_ < line_.clock_settings.size() &&
      line_.clock_settings[clock_readings_].keys_before <= keys_) {
    return Next::Clock;
  }
  return keys_ < line_.keys.size() ? Next::Key : Next::Nothing;
}

void KeptLine::KeyTaken(const Key& key) {
  const Next next = Expected();
  if (next == Next::Key && line_.keys[keys_] == key) {
    ++keys_;
    return;
  }
  BranchHere(next);
  line_.keys.push_back(key);
  keys_ = line_.keys.size();
  Append(FormatKeyScript({key}));
}

void KeptLine::ClockRead(const TimeOfDay& time) {
  const Next next = Expected();
  if (next == Next::Clock && line_.clock_settings[clock_readings_].time == time) {
    ++clock_readings_;
    return;
  }
  BranchHere(next);
  line_.clock_settings.push_back({keys_, time});
  clock_readings_ = line_.clock_settings.size();
  Append(ClockDirective(time));
}

void KeptLine::BroodDrawn(const GeneTable& /*genes*/, Integer /*n*/) {
  ++generation_;
  if (static_cast<std::size_t>(generation_) > broods_.size()) {
    broods_.push_back(keys_);
  }
}

void KeptLine::Rewind() {
  keys_ = 0;
  clock_readings_ = 0;
  generation_ = 0;
}

void KeptLine::Replace(RecordedSession line) {
  line_ = std::move(line);
  written_ = false;
  broods_.clear();
  Rewind();
}

RecordedSession KeptLine::UpToBrood(int generation) const {
  return SessionPrefix(line_, broods_.at(static_cast<std::size_t>(generation) - 1));
}

void KeptLine::BranchHere(Next differing) {
  if (differing == Next::Nothing && written_) {
    return;
  }
  written_ = true;
  line_.keys.resize(keys_);
  line_.clock_settings.resize(clock_readings_);
  // A brood drawn at this moment stays when a key differs, since it came before the key; a
  // reading of the clock that differs comes before its brood.
  std::erase_if(broods_, [this, differing](std::size_t keys) {
    return differing == Next::Clock ? keys >= keys_ : keys > keys_;
  });
  const std::string past = FormatRecordedSession(line_);
  for (LineSink* sink : sinks_) {
    sink->Branch(past);
  }
}

void KeptLine::Append(std::string_view piece) {
  for (LineSink* sink : sinks_) {
    sink->Append(piece);
  }
}

void LearnBroods(KeptLine& line, RecordedSession session) {
  // A reading the line does not hold is the live clock's, as in the window's replay of it.
  HeadlessReplay replay(std::move(session), std::nullopt, [] {});
  KeepingPlatform keeping(replay.Get(), line);
  Console console(keeping);
  try {
    RunMainModule(console, &line);
  } catch (const RuntimeFailure& /*failure*/) {
    // No brood follows a failure.
  } catch (const SessionEnd& /*end*/) {
    // The line ends here.
  }
  line.Rewind();
}

RecordedSession WatchingStart(KeptLine& line, RecordedSession watched) {
  LearnBroods(line, watched);
  return line.Generations() > 0 ? line.UpToBrood(1) : std::move(watched);
}

}  // namespace twig
