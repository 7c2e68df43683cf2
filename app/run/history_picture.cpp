#include "app/run/history_picture.hpp"

#include <cstdio>
#include <exception>

#include "pictures/fossil_record_bitmap.hpp"
#include "pictures/fossil_record_layout.hpp"
#include "pictures/fossil_record_rows.hpp"
#include "session/session_history.hpp"

namespace twig {

namespace {

std::optional<HistoryView> HistoryViewOf(const RecordedSession& line) {
  // Every reading the session made is in its line; one the line lacks cannot arise.
  const SessionHistory history = ReplayHistory(line, {std::nullopt, "this session", true});
  if (history.generations.empty()) {
    return std::nullopt;
  }
  FossilRecord record = RecordOf({{&history, ""}}, 0, static_cast<int>(history.generations.size()));
  // The session goes on, so the note that its record stops here would say nothing.
  if (history.ending == SessionEnding::KeysRanOut) {
    record.notes.clear();
  }
  HistoryView view{DrawFossilRecord(record, Cells::Alone), {}};
  for (const auto& [frame, generation] : FramedParentsOf(record)) {
    view.parents.push_back({{frame.x, frame.y, frame.width, frame.height}, generation});
  }
  return view;
}

}  // namespace

std::optional<HistoryView> HistoryPicture(const RecordedSession& line) {
  try {
    return HistoryViewOf(line);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "twiglings: the history cannot be shown: %s\n", error.what());
    return std::nullopt;
  }
}

}  // namespace twig
