/*
 * Each test compares the static Random calls with an Rng, a saved state or a second Context, using
 * exact equality because equal seeds must give bit-identical results. ContextScope decides which
 * Context's generator the static calls advance, so a scope is opened before the first draw.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/Random.h"
#include "engine/Rng.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

class RandomTest : public ::testing::Test {
 protected:
  testing_support::TempFolder folder_{"random-test"};
};

}  // namespace

TEST_F(RandomTest, SeededFromTheContextOptions) {
  Context context(ContextOptions{.name = "a", .dataFolder = folder_.path() / "a", .deviceId = {}, .randomSeed = 42u});
  ContextScope scope(context);
  Rng expected(42u);
  // Both generators must be called with the same draws in the same order, since a draw moves the
  // state on. One extra call on either side shifts the comparisons after it, and the closing state
  // check also catches a difference in how much was consumed.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Random::Range(0, 1000), expected.Range(0, 1000));
  EXPECT_EQ(Random::value(), expected.value());
  EXPECT_EQ(Random::Range(-1.0f, 1.0f), expected.Range(-1.0f, 1.0f));
  EXPECT_EQ(Random::insideUnitCircle(), expected.insideUnitCircle());
  EXPECT_EQ(Random::insideUnitSphere(), expected.insideUnitSphere());
  EXPECT_EQ(Random::onUnitSphere(), expected.onUnitSphere());
  EXPECT_EQ(Random::state(), expected.state());
}

TEST_F(RandomTest, ContextsDrawIndependently) {
  Context first(ContextOptions{.name = "a", .dataFolder = folder_.path() / "a", .deviceId = {}, .randomSeed = 7u});
  Context second(ContextOptions{.name = "b", .dataFolder = folder_.path() / "b", .deviceId = {}, .randomSeed = 7u});
  int fromFirst[5], fromSecond[5];
  {
    ContextScope scope(first);
    for (int& v : fromFirst) v = Random::Range(0, 1 << 30);
    Random::Range(0, 10);  // drawing more in one context must not move the other
  }
  {
    ContextScope scope(second);
    for (int& v : fromSecond) v = Random::Range(0, 1 << 30);
  }
  for (int i = 0; i < 5; ++i) EXPECT_EQ(fromFirst[i], fromSecond[i]);
}

TEST_F(RandomTest, InitStateAndStateReplay) {
  Context context(ContextOptions{.name = "a", .dataFolder = folder_.path(), .deviceId = {}});
  ContextScope scope(context);
  Random::InitState(99u);
  EXPECT_EQ(Random::state(), Rng(99u).state());
  // Saved before the draws, so restoring it must give a and then b again, in that order.
  const Rng::State saved = Random::state();
  const float a = Random::value();
  const int b = Random::Range(0, 50);
  Random::set_state(saved);
  EXPECT_EQ(Random::value(), a);
  EXPECT_EQ(Random::Range(0, 50), b);
}
