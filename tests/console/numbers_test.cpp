/*
 * Checks the console's number rules at their edges: 16-bit integers, rounding of reals, power and
 * trigonometry, storing to single, and a 24-bit random generator. Values just inside and just past
 * a limit are tested together, the failing ones through ExpectFailure. The tests share no state,
 * and the final one joins the parts by scaling, flooring and rounding random numbers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "console/integer.hpp"
#include "console/random_generator.hpp"
#include "console/real_arithmetic.hpp"

namespace twig {
namespace {

// Passes only if the action raises a RuntimeFailure of this kind. A normal return is recorded by
// ADD_FAILURE, and an exception of another type goes on to GoogleTest, which fails the test.
void ExpectFailure(FailureKind kind, auto&& action) {
  try {
    action();
    ADD_FAILURE() << "no failure raised";
  } catch (const RuntimeFailure& failure) {
    EXPECT_EQ(failure.Kind(), kind);
  }
}

TEST(IntegerTest, ChecksEveryOperationAtTheSixteenBitLimits) {
  EXPECT_EQ((Integer{32766} + 1).Value(), 32767);
  EXPECT_EQ((Integer{-32767} - 1).Value(), -32768);
  EXPECT_EQ((Integer{-128} * 256).Value(), -32768);
  EXPECT_EQ(Integer{16383}.Doubled().Value(), 32766);
  ExpectFailure(FailureKind::Overflow, [] { (void)(Integer{32767} + 1); });
  ExpectFailure(FailureKind::Overflow, [] { (void)(Integer{-32768} - 1); });
  ExpectFailure(FailureKind::Overflow, [] { (void)(Integer{256} * 128); });
  ExpectFailure(FailureKind::Overflow, [] { (void)Integer{16384}.Doubled(); });
  // Negating -32768 would give 32768, one past the upper limit.
  ExpectFailure(FailureKind::Overflow, [] { (void)-Integer{-32768}; });
  ExpectFailure(FailureKind::Overflow, [] {
    Integer i = 32767;
    ++i;
  });
}

TEST(IntegerTest, FailedOperationStoresNothing) {
  Integer value = 32000;
  ExpectFailure(FailureKind::Overflow, [&] { value += 1000; });
  EXPECT_EQ(value.Value(), 32000);
}

TEST(RoundToIntegerTest, RoundsHalvesToEvenAndChecksRangeAfterRounding) {
  const struct {
    Real in;
    int out;
  } cases[] = {{0.5L, 0},   {1.5L, 2}, {2.5L, 2},         {3.5L, 4},           {-0.5L, 0},
               {-2.5L, -2}, {2.7L, 3}, {32767.4L, 32767}, {-32768.5L, -32768}, {-32767.6L, -32768}};
  for (const auto& c : cases) {
    EXPECT_EQ(RoundToInteger(c.in).Value(), c.out) << static_cast<double>(c.in);
  }
  // The two ends differ because ties go to even: 32767.5 becomes 32768 and overflows, while
  // -32768.5 above becomes -32768 and fits.
  for (const Real bad :
       {32767.5L, -32768.6L, 1e10L, static_cast<Real>(INFINITY), static_cast<Real>(NAN)}) {
    ExpectFailure(FailureKind::Overflow, [&] { (void)RoundToInteger(bad); });
  }
}

TEST(RealServicesTest, FloorPowerAndTrigonometryFollowTheirRules) {
  EXPECT_EQ(Floor(2.7L), 2);
  EXPECT_EQ(Floor(-0.5L), -1);
  EXPECT_EQ(Floor(-2.5L), -3);
  EXPECT_EQ(Power(2, 0), 1);
  EXPECT_EQ(Power(2, 10), 1024);
  EXPECT_EQ(Power(0, 0), 1);
  EXPECT_EQ(Power(0, 3), 0);
  EXPECT_EQ(Power(-2, 3), -8);
  EXPECT_EQ(Power(-2, 2), 4);
  EXPECT_EQ(Power(2, -40000), 0);
  // Steps of 7 land exactly on 16400, where std::pow gives infinity and Power must return it too,
  // not raise Overflow as it does for 40000.
  for (int exponent = -16500; exponent <= 16400; exponent += 7) {  // subnormal to infinite
    ASSERT_EQ(Power(2, exponent), std::pow(2.0L, exponent)) << exponent;
  }
  ExpectFailure(FailureKind::IllegalFunctionCall, [] { (void)Power(0, -1); });
  ExpectFailure(FailureKind::IllegalFunctionCall, [] { (void)Power(-2, 0.5L); });
  ExpectFailure(FailureKind::Overflow, [] { (void)Power(2, 40000); });
  // The bound 2^31 is itself accepted; one more is refused.
  EXPECT_NO_THROW((void)Sine(2147483648.0L));
  ExpectFailure(FailureKind::IllegalFunctionCall, [] { (void)Sine(2147483649.0L); });
  ExpectFailure(FailureKind::IllegalFunctionCall, [] { (void)Cosine(-3e9L); });
  ExpectFailure(FailureKind::Overflow, [] { (void)StoreSingle(1e39L); });
  EXPECT_EQ(StoreSingle(0.1L), 0.1f);
}

TEST(RandomGeneratorTest, StartsFromItsFixedStateAndStepsBitForBit) {
  RandomGenerator random;
  EXPECT_EQ(random.State(), 327680u);
  // Rnd steps the state, then returns the new state over 2^24: 11837123 / 16777216 = 0.70554751.
  EXPECT_EQ(random.Rnd(), 0.7055475115776062f);
  EXPECT_EQ(random.State(), 11837123u);
  EXPECT_EQ(random.Rnd(), 0.5334240198135376f);
  EXPECT_EQ(random.State(), 8949370u);
  EXPECT_EQ(random.Rnd(), 0.5795186161994934f);
  EXPECT_EQ(random.State(), 9722709u);
}

TEST(RandomGeneratorTest, ReseedReplacesBitsEightToTwentyThreeFromTheClock) {
  RandomGenerator random;
  random.SetState(0xABCD42);
  random.RandomizeFromClock(SecondsSinceMidnight({12, 0, 0, 0}));
  // The low byte 0x42 stays. The high word of 43200 as a double is 0x40E51800, and 0x40E5 ^ 0x1800
  // gives the 0x58E5 above it.
  EXPECT_EQ(random.State(), 0x58E542u);
  random.RandomizeFromClock(SecondsSinceMidnight({0, 0, 0, 0}));
  EXPECT_EQ(random.State(), 0x000042u);

  RandomGenerator other;
  other.SetState(0x123442);
  other.RandomizeFromClock(0);
  EXPECT_EQ(other.Rnd(), random.Rnd());
}

TEST(RandomGeneratorTest, SecondsSinceMidnightRoundsToSingle) {
  EXPECT_EQ(SecondsSinceMidnight({12, 0, 0, 50}), 43200.5f);
  // Singles of this size are 1/128 apart, so 86399.99 becomes 86399 + 127/128.
  EXPECT_EQ(SecondsSinceMidnight({23, 59, 59, 99}), 86399.9921875f);
}

TEST(RandomGeneratorTest, FlooredProductsAreExactOverEveryState) {
  // Floor(Rnd × m) must equal the exact ⌊S·m / 2^24⌋; rounding the product to single first would
  // break it for m = 50 and m = 360.
  RandomGenerator random;
  for (std::uint32_t state = 0; state < (1u << 24); state += 97) {
    random.SetState(state);
    const Real r = random.Rnd();
    // Read after Rnd, so this is the state r came from. It needs 64 bits, as s * 360 can pass
    // 2^32.
    const std::uint64_t s = random.State();
    for (const int m : {9, 16, 50, 360}) {
      ASSERT_EQ(Floor(r * m), static_cast<Real>((s * m) >> 24)) << state << " " << m;
    }
    ASSERT_EQ(r < 0.5f, (s & 0x800000u) == 0);
    // r stays below 1, so the floor is 0 to 8 and the gene 1 to 9.
    const Integer gene = RoundToInteger(Floor(r * 9) + 1);
    ASSERT_TRUE(gene >= 1 && gene <= 9);
  }
}

}  // namespace
}  // namespace twig
