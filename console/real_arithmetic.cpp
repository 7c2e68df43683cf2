#include "console/real_arithmetic.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

namespace twig {

namespace {

constexpr Real kTrigonometricLimit = 2147483648.0L;  // 2^31
constexpr Real kWholeExponents = 16384;
constexpr int kShiftableExponents = 64;

}  // namespace

Single StoreSingle(Real value) {
  const Single stored = static_cast<Single>(value);
  if (!std::isfinite(stored)) {
    throw RuntimeFailure(FailureKind::Overflow);
  }
  return stored;
}

Integer RoundToInteger(Real value) {
  if (std::isnan(value)) {
    throw RuntimeFailure(FailureKind::Overflow);
  }
  // The default rounding mode rounds halves to the even neighbour; rint gives the same value as
  // nearbyint many times faster, its only difference being the inexact flag, which nothing reads.
  const Real rounded = std::rint(value);
  if (rounded < static_cast<Real>(Integer::kMin) || rounded > static_cast<Real>(Integer::kMax)) {
    throw RuntimeFailure(FailureKind::Overflow);
  }
  return Integer(static_cast<long long>(rounded));
}

Real Floor(Real value) { return std::floor(value); }

Real Sine(Real radians) {
  if (!(std::fabs(radians) <= kTrigonometricLimit)) {
    throw RuntimeFailure(FailureKind::IllegalFunctionCall);
  }
  return std::sin(radians);
}

Real Cosine(Real radians) {
  if (!(std::fabs(radians) <= kTrigonometricLimit)) {
    throw RuntimeFailure(FailureKind::IllegalFunctionCall);
  }
  return std::cos(radians);
}

Real Power(Real base, Real exponent) {
  // A whole power of two, which the growth of every tree takes, is its exponent alone: ldexp sets
  // it exactly, as pow would give it, without a logarithm or pow's cost. The range is that of the
  // exponents of a real, past which the checks below decide.
  if (base == 2 && std::fabs(exponent) <= kWholeExponents &&
      exponent == static_cast<int>(exponent)) {
    const int whole = static_cast<int>(exponent);
    return whole >= 0 && whole < kShiftableExponents ? static_cast<Real>(std::uint64_t{1} << whole)
                                                     : std::ldexp(1.0L, whole);
  }
  if (exponent == 0) {
    return 1;
  }
  const bool integral = std::floor(exponent) == exponent;
  if (base == 0) {
    if (exponent < 0) {
      throw RuntimeFailure(FailureKind::IllegalFunctionCall);
    }
    return 0;
  }
  if (base < 0 && !integral) {
    throw RuntimeFailure(FailureKind::IllegalFunctionCall);
  }
  const Real magnitude_log2 = exponent * std::log2(std::fabs(base));
  if (magnitude_log2 >= 32767.5L) {
    throw RuntimeFailure(FailureKind::Overflow);
  }
  if (magnitude_log2 <= -32767.5L) {
    return 0;
  }
  Real result = std::pow(std::fabs(base), exponent);
  if (base < 0 && std::fmod(exponent, 2.0L) != 0) {
    result = -result;
  }
  return result;
}

}  // namespace twig
