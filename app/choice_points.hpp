#pragma once

#include <cstddef>
#include <vector>

#include "formats/recorded_session.hpp"

namespace twig {

// For each generation of a recorded session, how many of its keys had been taken when the
// question for the parent started reading its first key. A question asked again after a refused
// answer is the same generation's.
std::vector<std::size_t> KeysBeforeEachChoice(RecordedSession session);

// The session up to a moment: its first `keys` keys and the clock readings taken before the
// next one.
RecordedSession SessionPrefix(const RecordedSession& session, std::size_t keys);

}  // namespace twig
