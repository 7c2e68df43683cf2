#pragma once

#include "console/integer.hpp"

namespace twig {

// Real temporaries carry a 64-bit significand; real variables and constants are single precision.
using Real = long double;
using Single = float;

// The angle constant of the drawing rules, as stored in single precision.
inline constexpr Single kAngleDivisor = 6.28319f;

constexpr Real ToReal(Integer value) { return static_cast<Real>(value.Value()); }

// Stores a temporary into a single variable: "Overflow" when it is too large for one (or NaN).
Single StoreSingle(Real value);

// Nearest integer, ties to even; the range is tested after rounding ("Overflow").
Integer RoundToInteger(Real value);

// Toward minus infinity; the result stays real.
Real Floor(Real value);

// Radians; "Illegal function call" when the argument's magnitude is above 2^31.
Real Sine(Real radians);
Real Cosine(Real radians);

// x to the power y with the domain ("Illegal function call") and range ("Overflow") failures.
Real Power(Real base, Real exponent);

}  // namespace twig
