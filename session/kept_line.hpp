#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "breeding/parent_choice_listener.hpp"
#include "formats/recorded_session.hpp"
#include "platform/keeping_platform.hpp"

namespace twig {

// Where a kept line of play is written as it grows.
class LineSink {
 public:
  LineSink() = default;
  LineSink(const LineSink&) = delete;
  LineSink& operator=(const LineSink&) = delete;
  virtual ~LineSink() = default;

  // One key or clock directive more at the end of the line.
  virtual void Append(std::string_view piece) = 0;
  // The line has left its old future behind: from now on it is `past`, the text the two share,
  // and what follows. The old future stays wherever it was written.
  virtual void Branch(std::string_view past) = 0;
};

// The line of play a window session is on: every key and clock reading of it so far, and what
// the line held after the present moment before a Back. A run that replays the line from its
// start follows it silently; the first key or reading that differs from what the line holds next
// starts a branch, which drops the old future here and keeps it in the sinks' old files.
class KeptLine final : public SessionKeeper, public ParentChoiceListener {
 public:
  // The first run replays `line` from its start, or starts a new one.
  explicit KeptLine(RecordedSession line = {});

  void AddSink(LineSink& sink) { sinks_.push_back(&sink); }

  void KeyTaken(const Key& key) override;
  void ClockRead(const TimeOfDay& time) override;
  void BroodDrawn(const GeneTable& genes, Integer n) override;
  void ParentChosen(Integer /*individual*/, const GeneTable& /*genes*/) override {}

  // A run begins that replays the line from its first key.
  void Rewind();
  // Another line, read from a file, takes this one's place; the next run replays it.
  void Replace(RecordedSession line);
  // The broods drawn in this run so far, and the broods the line holds.
  int Generation() const { return generation_; }
  int Generations() const { return static_cast<int>(broods_.size()); }
  // Every key and reading the line holds: what was played, and after a Back what lies ahead.
  const RecordedSession& Line() const { return line_; }
  // The line up to the moment its generation-th brood (from 1) asks its first question.
  RecordedSession UpToBrood(int generation) const;

 private:
  enum class Next : unsigned char { Key, Clock, Nothing };
  Next Expected() const;
  // Drops the line's future, if it has one, and tells the sinks.
  void BranchHere(Next differing);
  void Append(std::string_view piece);

  RecordedSession line_;
  std::vector<LineSink*> sinks_;
  // Whether the sinks hold the line so far: a line read from a file is given to them only once
  // it grows, so that looking at an old session writes nothing.
  bool written_;
  // How much of the line this run has taken.
  std::size_t keys_ = 0;
  std::size_t clock_readings_ = 0;
  // The keys taken when each brood of the line had been drawn.
  std::vector<std::size_t> broods_;
  int generation_ = 0;
};

// Replays the line headless to its end, so that it knows all its broods and Forward can go to any.
// `session` is the line it was made with.
void LearnBroods(KeptLine& line, RecordedSession session);

// Where watching a session starts: the line, made with `watched`, learns all its broods, and the
// replay goes up to the moment its first brood asks its first question (all of it without one).
RecordedSession WatchingStart(KeptLine& line, RecordedSession watched);

}  // namespace twig
