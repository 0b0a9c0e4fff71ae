#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/Rng.h"

using engine::Rng;

namespace {

struct RngGolden {
  std::uint32_t seed;
  std::vector<std::uint32_t> uints;
  std::vector<int> range0To100;
  std::vector<int> rangeMinus100To100;
  std::vector<float> range0To360;
  std::vector<double> doubles;
};

// Computed once from the documented algorithm (and checked against a separate implementation of
// it); from now on these are the contract every client must reproduce.
const std::vector<RngGolden> kRngGoldens = {
    {42u,
     {3900408612u, 3041846442u, 3457494728u, 4029378588u, 3296571294u},
     {12, 42, 28, 88, 94},
     {-88, -58, 28, 88, -6},
     {347.378296f, 221.887207f, 59.576458f, 122.169182f, 353.491943f},
     {0.90813465199049603, 0.80501072807731333, 0.76754280944674136, 0.38208612644852147, 0.89050419834638328}},
    {0x5EED1234u,
     {494631350u, 4236003112u, 3462300990u, 1750810017u, 2922074069u},
     {50, 12, 90, 17, 69},
     {50, 12, 90, -83, -31},
     {347.274689f, 349.531799f, 265.838867f, 256.614594f, 121.814575f},
     {0.11516533781790228, 0.80612976407738191, 0.68034838653512608, 0.53999402546408182, 0.81096148488295394}},
};

// A state whose next NextUInt() is exactly `next`: with s0 = 0 the step reduces to s3 ^ (s3 >> 19),
// which is its own inverse on 32 bits.
Rng RngYielding(std::uint32_t next) {
  Rng rng;
  rng.set_state({0u, 1u, 1u, next ^ (next >> 19)});
  return rng;
}

}  // namespace

TEST(RngTest, GoldenSequences) {
  for (const RngGolden& g : kRngGoldens) {
    SCOPED_TRACE(g.seed);
    Rng uints(g.seed), ints(g.seed), signedInts(g.seed), floats(g.seed), doubles(g.seed);
    for (std::size_t i = 0; i < g.uints.size(); ++i) {
      EXPECT_EQ(uints.NextUInt(), g.uints[i]);
      EXPECT_EQ(ints.Range(0, 100), g.range0To100[i]);
      EXPECT_EQ(signedInts.Range(-100, 100), g.rangeMinus100To100[i]);
      EXPECT_EQ(floats.Range(0.0f, 360.0f), g.range0To360[i]);
      EXPECT_EQ(doubles.NextDouble(), g.doubles[i]);
    }
  }
}

TEST(RngTest, DrawsMapTheRawValueAsDocumented) {
  struct Case {
    std::uint32_t raw;
    float value;
    float nextFloat;
  };
  const Case cases[] = {
      {0u, 0.0f, 0.0f},
      {0x007FFFFFu, 1.0f, 32767.0f / 16777216.0f},
      {0xFFFFFFFFu, 1.0f, 1.0f - 1.0f / 16777216.0f},
      {0x00400000u, 4194304.0f / 8388607.0f, 1.0f / 1024.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.raw);
    EXPECT_EQ(RngYielding(c.raw).value(), c.value);
    EXPECT_EQ(RngYielding(c.raw).NextFloat(), c.nextFloat);
  }
  // Both ends of a float range can come out.
  EXPECT_EQ(RngYielding(0u).Range(-2.5f, 7.0f), -2.5f);
  EXPECT_EQ(RngYielding(0x007FFFFFu).Range(-2.5f, 7.0f), 7.0f);
}

TEST(RngTest, IntRangeEdges) {
  EXPECT_EQ(RngYielding(12345u).Range(7, 7), 7);
  // Downwards: min - raw % (min - max), so in (max, min].
  EXPECT_EQ(RngYielding(0u).Range(10, 5), 10);
  EXPECT_EQ(RngYielding(4u).Range(10, 5), 6);
  EXPECT_EQ(RngYielding(5u).Range(10, 5), 10);
  // The widest spans must not overflow 32-bit arithmetic.
  EXPECT_EQ(RngYielding(0xFFFFFFFFu).Range(INT_MIN, INT_MAX), INT_MIN);
  EXPECT_EQ(RngYielding(0xFFFFFFFEu).Range(INT_MIN, INT_MAX), INT_MAX - 1);
  EXPECT_EQ(RngYielding(0xFFFFFFFEu).Range(INT_MAX, INT_MIN), INT_MIN + 1);

  Rng rng(7u);
  for (int i = 0; i < 2000; ++i) {
    const int up = rng.Range(-3, 4);
    ASSERT_GE(up, -3);
    ASSERT_LT(up, 4);
    const int down = rng.Range(4, -3);
    ASSERT_LE(down, 4);
    ASSERT_GT(down, -3);
  }
}

TEST(RngTest, UnitIntervalsHoldOverManyDraws) {
  Rng rng(99u);
  bool sawDoubleBelowHalf = false, sawDoubleAboveHalf = false;
  for (int i = 0; i < 5000; ++i) {
    const float v = rng.value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    const float f = rng.NextFloat();
    ASSERT_GE(f, 0.0f);
    ASSERT_LT(f, 1.0f);
    const double d = rng.NextDouble();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
    sawDoubleBelowHalf |= d < 0.5;
    sawDoubleAboveHalf |= d >= 0.5;
  }
  EXPECT_TRUE(sawDoubleBelowHalf && sawDoubleAboveHalf);
  // A state whose next two draws are both 0xFFFFFFFF: the largest 53-bit fraction stays below 1.
  Rng top;
  top.set_state({0u, 0xF8FF1FE0u, 1u, 0xFFFFE000u});
  EXPECT_EQ(top.NextDouble(), 1.0 - 1.0 / 9007199254740992.0);
}

TEST(RngTest, UnitShapes) {
  Rng rng(2024u);
  for (int i = 0; i < 1000; ++i) {
    const engine::Vector2 c = rng.insideUnitCircle();
    ASSERT_LE(c.x * c.x + c.y * c.y, 1.0f);
    const engine::Vector3 s = rng.insideUnitSphere();
    ASSERT_LE(s.x * s.x + s.y * s.y + s.z * s.z, 1.0f);
    const engine::Vector3 on = rng.onUnitSphere();
    ASSERT_NEAR(std::sqrt(on.x * on.x + on.y * on.y + on.z * on.z), 1.0f, 1e-5f);
  }
  // Rejection redraws: the first point of seed 42 is checked against the draws it is built from.
  Rng shape(42u), raw(42u);
  const engine::Vector2 first = shape.insideUnitCircle();
  float x, y;
  do {
    x = 2.0f * raw.value() - 1.0f;
    y = 2.0f * raw.value() - 1.0f;
  } while (x * x + y * y > 1.0f);
  EXPECT_EQ(first, engine::Vector2(x, y));
  EXPECT_EQ(shape.state(), raw.state());
}

TEST(RngTest, StateReplaysTheSequence) {
  Rng rng(5u);
  rng.NextUInt();
  const Rng::State saved = rng.state();
  const std::uint32_t a = rng.NextUInt();
  const int b = rng.Range(0, 1000);
  rng.set_state(saved);
  EXPECT_EQ(rng.NextUInt(), a);
  EXPECT_EQ(rng.Range(0, 1000), b);

  // The all-zero state would repeat zeros forever; it reads as seed 0.
  rng.set_state({});
  EXPECT_EQ(rng.state(), Rng(0u).state());
  EXPECT_NE(rng.NextUInt(), rng.NextUInt());
}
