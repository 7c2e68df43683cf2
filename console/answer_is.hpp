#pragma once

#include <string_view>

namespace twig {

// True when the answer's first character, with only a..z upper-cased, is `letter`; compared as
// two strings, so an empty answer matches no letter.
bool AnswerIs(std::string_view answer, std::string_view letter);

}  // namespace twig
