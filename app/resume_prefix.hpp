#pragma once

#include <filesystem>

#include "formats/recorded_session.hpp"

namespace twig {

// What --resume replays of a recorded session: everything up to the moment its generation-th
// "Please enter the number of the biomorph you want" starts reading. Throws UsageError for a
// record that cannot be read, or one that does not hold that many generations (the message says
// how many it holds).
RecordedSession ResumePrefix(const std::filesystem::path& record, int generation);

}  // namespace twig
