#pragma once

#include <optional>
#include <string_view>

#include "console/integer.hpp"

namespace twig {

// Why "Gene  n  Value ? " does not take a value, if it does not: a brood size outside 1..16 or
// more than 10 iterations would address a table outside its bounds. The line the dialogue shows.
// Every way of typing starting genes from outside refuses by this rule too.
std::optional<std::string_view> TypedGeneRefusal(Integer gene, Integer value);

}  // namespace twig
