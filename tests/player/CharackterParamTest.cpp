/*
 * Checks how a parameter turns its base value, multipliers, additives and cap into one number, and
 * how modifiers are tracked by integer handles. Each test makes a one-client world and enters its
 * context before it creates the parameter, so the parameter is destroyed first and the world last.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/Log.h"
#include "src/player/stats/CharackterParam.h"
#include "tests/support/TestWorld.h"

namespace {

struct StatCase {
  const char* name;
  float base;
  std::vector<float> mult;
  std::vector<float> add;
  float cap;
  float expected;
};

TEST(CharackterParamTest, ValueFromModifiersTable) {
  // The value is base * (1 + sum of multipliers) + sum of additives, cut to the cap: 100 * (1 +
  // 0.5 - 0.2) + 30 = 160, or 150 under a cap of 150. There is no floor at zero: 100 * (1 - 1.5) =
  // -50.
  const StatCase cases[] = {
      {"mixed", 100, {0.5f, -0.2f}, {30}, 999999, 160},
      {"capped", 100, {0.5f, -0.2f}, {30}, 150, 150},
      {"plain", 42, {}, {}, 999999, 42},
      {"below zero", 100, {-1.5f}, {}, 999999, -50},
  };
  testing_support::TestWorld world(1);
  engine::ContextScope scope(world.client(0));
  for (const StatCase& c : cases) {
    player::CharackterParam p;
    p.baseValue = c.base;
    p.maxVal = c.cap;
    for (float m : c.mult) p.AddMultValue(m);
    for (float a : c.add) p.AddAdditiveValue(a);
    EXPECT_FLOAT_EQ(p.GetValue(), c.expected) << c.name;
    p.UpdateFullVal();
    EXPECT_FLOAT_EQ(p.fullVal, c.expected) << c.name;
  }
}

TEST(CharackterParamTest, HandlesAddAndRemove) {
  testing_support::TestWorld world(1);
  engine::ContextScope scope(world.client(0));
  player::CharackterParam p;
  p.baseValue = 10;
  EXPECT_FLOAT_EQ(p.GetFullMultValue(), 1);
  EXPECT_FLOAT_EQ(p.GetFullAdditiveValue(), 0);
  // Multiplier handles start at 1, additive handles at 0. The value is then 10 * (1 + 1) + 5 = 25.
  EXPECT_EQ(p.AddMultValue(1), 1);
  EXPECT_EQ(p.AddAdditiveValue(5), 0);
  EXPECT_FLOAT_EQ(p.GetValue(), 25);
  p.AddAdditiveValue(1, 0);  // taken: goes to 1
  EXPECT_FLOAT_EQ(p.GetAdditiveValue(1), 1);
  EXPECT_EQ(p.AddAdditiveValue(2), 2);
  // An unknown handle reads as -1, so a stored -1 looks the same.
  EXPECT_FLOAT_EQ(p.GetAdditiveValue(9), -1);
  p.RemoveMultValue(1);
  p.RemoveAdditiveValue(0);
  // Additives 1 and 2 remain: 10 + 1 + 2 = 13.
  EXPECT_FLOAT_EQ(p.GetValue(), 13);

  std::vector<std::string> errors;
  const auto id = engine::Log::AddListener([&](const engine::LogMessage& m) { errors.emplace_back(m.message); });
  p.RemoveMultValue(7);
  // The listener writes to a local vector, so it goes before an ASSERT can leave the test.
  engine::Log::RemoveListener(id);
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.back(), "RemoveMultValue: key 7not found");
  EXPECT_FLOAT_EQ(p.GetValue(), 13);
}

TEST(CharackterParamTest, DefaultsRestoreBaseAndHandles) {
  testing_support::TestWorld world(1);
  engine::ContextScope scope(world.client(0));
  player::CharackterParam p;
  p.baseValue = 50;
  p.SaveDefaultValues();
  p.baseValue = 80;
  p.AddMultValue(0.5f);
  p.AddAdditiveValue(3);
  p.SetDefaultValues();
  EXPECT_FLOAT_EQ(p.GetValue(), 50);
  // The handle counters start over too, not just the values.
  EXPECT_EQ(p.AddMultValue(0.1f), 1);
  EXPECT_EQ(p.AddAdditiveValue(1), 0);
}

}  // namespace
