#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "console/time_of_day.hpp"
#include "formats/recorded_session.hpp"

namespace twig {

// What resuming a recorded session at a generation (a brood drawn, counted from 1 as every
// history tool counts them) replays: everything up to the moment that generation first asks
// "Please enter the number of the biomorph you want", or all of the record that can be replayed
// when it stops before that question. A reading of the clock that the record does not hold is
// `clock`, or the live clock without one, as in the resumed run. Throws UsageError, naming the
// record as `name`, for a generation the record does not hold (the message says how many it
// holds).
RecordedSession ResumePrefix(const RecordedSession& session, int generation, std::string_view name,
                             std::optional<TimeOfDay> clock = {});

// The same for a record file; throws UsageError too for a record that cannot be read.
RecordedSession ResumePrefix(const std::filesystem::path& record, int generation,
                             std::optional<TimeOfDay> clock = {});

}  // namespace twig
