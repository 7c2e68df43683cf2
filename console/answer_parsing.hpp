#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/integer.hpp"
#include "console/real_arithmetic.hpp"

namespace twig {

// Why a typed line was not taken: Form asks again with "Redo from start"; Size says "Overflow"
// first.
enum class Refusal : std::uint8_t { None, Form, Size };

template <typename T>
struct ParsedAnswer {
  T value{};
  Refusal refusal = Refusal::None;

  bool Accepted() const { return refusal == Refusal::None; }
};

// The answer of an edited line (code page 437 bytes, as typed), for each kind of prompt.
ParsedAnswer<std::string> ParseTextAnswer(std::string_view line);
ParsedAnswer<Integer> ParseIntegerAnswer(std::string_view line);
ParsedAnswer<Single> ParseSingleAnswer(std::string_view line);

}  // namespace twig
