#pragma once

#include <cstdint>
#include <source_location>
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

// Where a failure was raised, shown in the report as two 4-digit hexadecimal groups.
struct FailureLocation {
  std::uint16_t segment = 0;
  std::uint16_t offset = 0;

  static FailureLocation Of(const std::source_location& where);
  std::string ToText() const;  // "SSSS:OOOO"
};

// Stops the program: thrown where a failure is detected, caught once at the top, which writes the
// report. Nothing else catches it.
class RuntimeFailure : public std::runtime_error {
 public:
  explicit RuntimeFailure(FailureKind kind,
                          std::source_location where = std::source_location::current());

  FailureKind Kind() const { return kind_; }
  FailureLocation Location() const { return location_; }

 private:
  FailureKind kind_;
  FailureLocation location_;
};

}  // namespace twig
