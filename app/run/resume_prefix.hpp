#pragma once

#include <filesystem>
#include <string_view>

#include "formats/recorded_session.hpp"

namespace twig {

// What resuming a recorded session at a generation (a brood drawn, counted from 1 as every
// history tool counts them) replays: everything up to the moment that generation first asks
// "Please enter the number of the biomorph you want", or all of the record that can be replayed
// when it stops before that question. Throws UsageError, naming the record as `name`, for a
// generation the record does not hold (the message says how many it holds).
RecordedSession ResumePrefix(const RecordedSession& session, int generation, std::string_view name);

// The same for a record file; throws UsageError too for a record that cannot be read.
RecordedSession ResumePrefix(const std::filesystem::path& record, int generation);

}  // namespace twig
