/*
 * Pins down the numeric results of the Mathf functions, with most cases placed at the edges: exact
 * halves, values outside the integer range, NaN, empty lists, equal ends and angles that wrap.
 * Exact comparison is used where the result must match to the bit, and EXPECT_FLOAT_EQ or
 * EXPECT_NEAR where rounding may differ. The functions are called directly with literals;
 * SmoothDamp alone carries state between calls, through its velocity argument.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/Mathf.h"

namespace engine {
namespace {

// The smallest integer is also the expected result for NaN and for values that do not fit.
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int64_t kLongMin = std::numeric_limits<int64_t>::min();

TEST(Mathf, RoundSendsHalvesToEven) {
  struct Case {
    float value;
    int rounded;
  };
  // 2.5 goes down to 2 and 3.5 up to 4. The last two cases catch rounding done by adding 0.5: in
  // float, 0.49999997 + 0.5 becomes 1, and 8388609 + 0.5 becomes 8388610.
  const Case cases[] = {{0.5f, 0},  {1.5f, 2},   {2.5f, 2},        {3.5f, 4},
                        {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2},      {2.4f, 2},
                        {2.6f, 3},  {-2.6f, -3}, {0.49999997f, 0}, {8388609.0f, 8388609}};
  for (const auto& c : cases) {
    EXPECT_EQ(Mathf::RoundToInt(c.value), c.rounded) << c.value;
    // Negative zero equals zero here, so the sign of Round(-0.5f) is not checked.
    EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.rounded)) << c.value;
  }
  EXPECT_EQ(Mathf::RoundToInt(3e9f), kIntMin);
}

TEST(Mathf, FloorAndCeilToInt) {
  EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
  EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
  EXPECT_EQ(Mathf::FloorToInt(2.0f), 2);
  EXPECT_EQ(Mathf::CeilToInt(2.0001f), 3);
  EXPECT_EQ(Mathf::FloorToInt(std::nanf("")), kIntMin);
}

TEST(Mathf, TruncationMatchesTheOriginalCast) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double value;
    int32_t expected;
  };
  // The fraction is dropped before the range matters: 2147483647.9 still fits as 2147483647, while
  // 2147483648.0 does not and gives kIntMin. -2147483648.9 truncates to kIntMin as a proper
  // result.
  const Case cases[] = {
      {1.9, 1},
      {-1.9, -1},
      {0.0, 0},
      {2147483647.9, 2147483647},
      {-2147483648.9, kIntMin},
      {2147483648.0, kIntMin},
      {-2147483649.0, kIntMin},
      {nan, kIntMin},
      {inf, kIntMin},
      {-inf, kIntMin},
  };
  for (const auto& c : cases) EXPECT_EQ(Mathf::TruncToInt(c.value), c.expected) << c.value;
  EXPECT_EQ(Mathf::TruncToInt(-7.99f), -7);
  EXPECT_EQ(Mathf::TruncToInt(3e9f), kIntMin);

  // Doubles near 1e18 lie 128 apart, so the 0.5 is lost before the call and the result is exact.
  EXPECT_EQ(Mathf::TruncToLong(-1e18 - 0.5), -1000000000000000000LL);
  EXPECT_EQ(Mathf::TruncToLong(-9223372036854775808.0), kLongMin);  // in range
  EXPECT_EQ(Mathf::TruncToLong(9223372036854775808.0), kLongMin);   // 2^63 is not
  EXPECT_EQ(Mathf::TruncToLong(nan), kLongMin);
}

TEST(Mathf, SignClampAndLerp) {
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
  EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 2.0f), 2.0f);
  EXPECT_EQ(Mathf::Clamp(-5, 0, 2), 0);
  EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
  EXPECT_EQ(Mathf::Lerp(10.0f, 20.0f, 0.25f), 12.5f);
  // Lerp limits the fraction to 1 and stops at 20; LerpUnclamped carries on to 30.
  EXPECT_EQ(Mathf::Lerp(10.0f, 20.0f, 2.0f), 20.0f);
  EXPECT_EQ(Mathf::LerpUnclamped(10.0f, 20.0f, 2.0f), 30.0f);
  EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 12.5f), 0.25f);
  EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
  // Equal ends would mean dividing by zero; the expected answer is 0.
  EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 7.0f), 0.0f);
  // Halfway, the curve 3t² - 2t³ gives 0.75 - 0.25 = 0.5, hence 5.
  EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
  EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
  EXPECT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
}

TEST(Mathf, MinMaxLists) {
  EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 7.0f}), -1.0f);
  EXPECT_EQ(Mathf::Max({3, -1, 7}), 7);
  // An empty list gives 0 and does not fail.
  EXPECT_EQ(Mathf::Min(std::initializer_list<float>{}), 0.0f);
  EXPECT_EQ(Mathf::Max(std::initializer_list<int>{}), 0);
}

TEST(Mathf, RepeatPingPongAndAngles) {
  struct Case {
    float a, b, expected;
  };
  // Results stay in [0, b), also for negative input: -1 with length 3 gives 2, and 3 itself wraps
  // to 0.
  const Case repeat[] = {{7, 3, 1}, {-1, 3, 2}, {3, 3, 0}, {-0.5f, 2, 1.5f}};
  for (const auto& c : repeat) EXPECT_FLOAT_EQ(Mathf::Repeat(c.a, c.b), c.expected) << c.a;
  // For length 3 the path repeats after 6: 4 is one past the turn, so it reads 2.
  const Case pingPong[] = {{1, 3, 1}, {4, 3, 2}, {6, 3, 0}, {7.5f, 3, 1.5f}};
  for (const auto& c : pingPong) EXPECT_FLOAT_EQ(Mathf::PingPong(c.a, c.b), c.expected) << c.a;
  // The shorter way round, with its sign: 10 to 350 is +340, which becomes -20. Exactly half a
  // turn stays +180.
  const Case delta[] = {
      {10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {0, 540, 180}, {0, -190, 170}};
  for (const auto& c : delta) EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.a, c.b), c.expected) << c.a;

  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);  // across 0, not back through 180
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
  // The gap across 0 is 4, less than the step of 5, so the result is the target 2 itself and not
  // 362.
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(358, 2, 5), 2);
}

TEST(Mathf, Approximately) {
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
  EXPECT_TRUE(Mathf::Approximately(1000000.0f, 1000000.5f));  // relative to the size
  // Near zero the tolerance shrinks to the scale of Epsilon, so 1e-30 already counts as different.
  EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(Mathf, SmoothDampApproachesWithoutOvershoot) {
  float velocity = 0;
  float value = 0;
  for (int frame = 0; frame < 200; ++frame) {
    // velocity is read and rewritten by the call, so the same variable must be passed on every
    // frame. 200 frames of 0.02 s make 4 s, long against the 0.3 s smoothing time.
    value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
    ASSERT_LE(value, 10.0f) << "frame " << frame;
  }
  EXPECT_NEAR(value, 10.0f, 1e-3f);
  EXPECT_NEAR(velocity, 0.0f, 1e-2f);

  // A velocity that would carry past the target stops on it instead.
  velocity = 100;
  EXPECT_EQ(Mathf::SmoothDamp(0.0f, 1.0f, velocity, 0.3f, Mathf::Infinity, 0.1f), 1.0f);
  EXPECT_EQ(velocity, 0.0f);

  // The speed limit holds the step back.
  velocity = 0;
  // At most 1 unit per second for 0.1 s keeps the step under 0.1.
  EXPECT_LT(Mathf::SmoothDamp(0.0f, 100.0f, velocity, 0.3f, 1.0f, 0.1f), 0.1f);
}

TEST(Mathf, ConstantsAndFunctions) {
  EXPECT_EQ(Mathf::PI, 3.14159274f);
  EXPECT_FLOAT_EQ(180.0f * Mathf::Deg2Rad, Mathf::PI);
  EXPECT_FLOAT_EQ(Mathf::PI * Mathf::Rad2Deg, 180.0f);
  EXPECT_EQ(Mathf::Epsilon, std::numeric_limits<float>::denorm_min());
  EXPECT_FLOAT_EQ(Mathf::Sin(Mathf::PI / 2), 1.0f);
  EXPECT_FLOAT_EQ(Mathf::Atan2(1, 1), Mathf::PI / 4);
  EXPECT_FLOAT_EQ(Mathf::Log(8, 2), 3.0f);
  EXPECT_EQ(Mathf::Sqrt(16), 4.0f);
  EXPECT_EQ(Mathf::Abs(-3), 3);
  // The positive counterpart, 2147483648, does not fit in an int, so Abs throws.
  EXPECT_THROW(Mathf::Abs(std::numeric_limits<int>::min()), std::overflow_error);
}

}  // namespace
}  // namespace engine
