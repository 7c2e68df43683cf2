#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

#include "console/runtime_failure.hpp"

namespace twig {

// The system's integer: 16-bit two's complement whose every operation is checked. A result outside
// -32768..32767 raises "Overflow" before anything is stored; nothing ever wraps around.
class Integer {
  // Defined before any use, so that every constant of the type is a constant expression.
  template <std::integral Wide>
  static constexpr std::int16_t Narrow(Wide value, const SourcePlace& where) {
    if (std::cmp_less(value, kMin) || std::cmp_greater(value, kMax)) {
      throw RuntimeFailure(FailureKind::Overflow, where);
    }
    return static_cast<std::int16_t>(value);
  }

 public:
  static constexpr long long kMin = std::numeric_limits<std::int16_t>::min();
  static constexpr long long kMax = std::numeric_limits<std::int16_t>::max();

  constexpr Integer() = default;
  // From any wider value: raises "Overflow" when it does not fit (a compile error in constant
  // expressions).
  template <std::integral Wide>
  constexpr Integer(Wide value,  // NOLINT(google-explicit-constructor): literals read best
                    SourcePlace where = SourcePlace::Here())
      : value_(Narrow(value, where)) {}

  // A real becomes an integer only through RoundToInteger.
  template <std::floating_point Real>
  Integer(Real) = delete;

  constexpr std::int16_t Value() const { return value_; }

  friend constexpr Integer operator+(Integer a, Integer b) { return Integer(a.Wide() + b.Wide()); }
  friend constexpr Integer operator-(Integer a, Integer b) { return Integer(a.Wide() - b.Wide()); }
  friend constexpr Integer operator*(Integer a, Integer b) { return Integer(a.Wide() * b.Wide()); }
  constexpr Integer operator-() const { return Integer(-Wide()); }
  constexpr Integer Doubled() const { return Integer(2 * Wide()); }
  constexpr Integer& operator+=(Integer b) { return *this = *this + b; }
  constexpr Integer& operator-=(Integer b) { return *this = *this - b; }
  constexpr Integer& operator++() { return *this += 1; }
  constexpr Integer& operator--() { return *this -= 1; }

  friend constexpr bool operator==(Integer, Integer) = default;
  friend constexpr auto operator<=>(Integer, Integer) = default;

 private:
  constexpr long long Wide() const { return value_; }

  std::int16_t value_ = 0;
};

}  // namespace twig
