#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace twig {

enum class FailureKind : std::uint8_t {
  SubscriptOutOfRange,
  Overflow,
  IllegalFunctionCall,
  DivisionByZero,
  Break,
};

// The text the failure report shows for a kind, e.g. "Overflow" or "*Break*".
std::string_view FailureMessage(FailureKind kind);

// A place in the source: the file and the function of the call that takes it as a default
// argument. Its line is left out, so that a place stays put when code around it moves; its column
// too, which the compilers we build with count differently. The compilers' builtins stand in for
// std::source_location, which not every toolchain we build with provides.
struct SourcePlace {
  const char* file = "";
  const char* function = "";  // empty: no place

  static constexpr SourcePlace Here(const char* file = __builtin_FILE(),
                                    const char* function = __builtin_FUNCTION()) {
    return {file, function};
  }
  constexpr bool Known() const { return function[0] != '\0'; }
};

// Where a failure was raised, shown in the report as two 4-digit hexadecimal groups.
struct FailureLocation {
  std::uint16_t segment = 0;
  std::uint16_t offset = 0;

  static FailureLocation Of(const SourcePlace& where);
  std::string ToText() const;  // "SSSS:OOOO"
};

// Stops the program: thrown where a failure is detected, caught once at the top, which writes the
// report. Nothing else catches it.
class RuntimeFailure : public std::runtime_error {
 public:
  explicit RuntimeFailure(FailureKind kind, SourcePlace where = SourcePlace::Here());

  FailureKind Kind() const { return kind_; }
  FailureLocation Location() const { return location_; }

 private:
  FailureKind kind_;
  FailureLocation location_;
};

}  // namespace twig
