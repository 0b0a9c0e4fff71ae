/*
 * Draws tries from a random source that spreads its successes and checks how many fall in each
 * window of tries. Tries are counted per sample name, so a test gives each seed its own name to
 * start on a fresh window. The fixture holds client 0's context open for the whole test, and each
 * test seeds the generator before its first draw so the run repeats exactly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/Random.h"
#include "src/mobs/UnfairRandom.h"
#include "tests/support/TestWorld.h"

namespace {

class UnfairRandomDraws : public ::testing::Test {
 protected:
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
};

TEST_F(UnfairRandomDraws, EachWindowOfFourTriesAtAQuarterHoldsOneSuccess) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    engine::Random::InitState(seed);
    const std::string sample = "Window" + std::to_string(seed);
    for (int window = 0; window < 3; ++window) {
      int successes = 0;
      for (int t = 0; t < 4; ++t) successes += mobs::UnfairRandom::Rand(0.25f, sample) ? 1 : 0;
      EXPECT_EQ(successes, 1) << "window " << window;
    }
  }
}

TEST_F(UnfairRandomDraws, AfterASuccessTheWindowDrawsNothingMore) {
  engine::Random::InitState(7);
  while (!mobs::UnfairRandom::Rand(0.25f, "Early")) {
  }
  // The rest of the window fails without drawing: the generator is where it was.
  const auto before = engine::Random::state();
  bool more = false;
  // Two more tries stay inside the window of four only if the success came on its first or second
  // try, which seed 7 has to give. After a success on the third try, the second of these would
  // already open the next window.
  for (int t = 0; t < 2 && !more; ++t) more = mobs::UnfairRandom::Rand(0.25f, "Early");
  EXPECT_FALSE(more);
  EXPECT_EQ(engine::Random::state(), before);
}

TEST_F(UnfairRandomDraws, ChanceZeroNeverSucceedsButCountsItsTry) {
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    engine::Random::InitState(seed);
    const std::string sample = "HealRune" + std::to_string(seed);
    for (int t = 0; t < 3; ++t) EXPECT_FALSE(mobs::UnfairRandom::Rand(0.0f, sample));
    // Three tries of a four-try window have failed: the last one cannot.
    EXPECT_TRUE(mobs::UnfairRandom::Rand(0.25f, sample)) << seed;
  }
}

}  // namespace
