#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace twig::fuzz {

// A broken rule is a finding: libFuzzer keeps the input that made the process abort.
inline void Require(bool holds, std::string_view rule) {
  if (!holds) {
    std::fprintf(stderr, "broken rule: %.*s\n", static_cast<int>(rule.size()), rule.data());
    std::abort();
  }
}

}  // namespace twig::fuzz
