#include <Recast.h>
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/navigation/WalkableErosion.h"

namespace {

constexpr int kErosionGrid = 48;
constexpr int kErosionClimb = 2;
constexpr int kErosionHeight = 10;

struct HeightfieldDeleter {
  void operator()(rcHeightfield* hf) const { rcFreeHeightField(hf); }
};
struct CompactDeleter {
  void operator()(rcCompactHeightfield* chf) const { rcFreeCompactHeightfield(chf); }
};
using CompactField = std::unique_ptr<rcCompactHeightfield, CompactDeleter>;

// Random ground: floors at a few heights (steps within and beyond the climb), holes, walls that
// are not walkable, and bridges over the floor, so edges run in every direction and across layers.
std::unique_ptr<rcHeightfield, HeightfieldDeleter> RandomGround(rcContext& ctx, unsigned seed) {
  std::unique_ptr<rcHeightfield, HeightfieldDeleter> hf(rcAllocHeightfield());
  const float bmin[3] = {0, 0, 0};
  const float bmax[3] = {kErosionGrid, 40, kErosionGrid};
  EXPECT_TRUE(rcCreateHeightfield(&ctx, *hf, kErosionGrid, kErosionGrid, bmin, bmax, 1.0f, 0.2f));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> roll(0, 99);
  for (int z = 0; z < kErosionGrid; ++z) {
    for (int x = 0; x < kErosionGrid; ++x) {
      const int kind = roll(random);
      if (kind < 8) continue;  // a hole
      const int floor = (x / 12 + z / 9) % 3 == 0 ? 4 : 1 + (x / 16);
      rcAddSpan(&ctx, *hf, x, z, 0, static_cast<unsigned short>(floor), kind < 16 ? RC_NULL_AREA : 1, kErosionClimb);
      if (kind >= 90) rcAddSpan(&ctx, *hf, x, z, 14, 15, 2, kErosionClimb);  // a bridge tile
    }
  }
  return hf;
}

CompactField Compact(rcContext& ctx, rcHeightfield& hf) {
  CompactField chf(rcAllocCompactHeightfield());
  EXPECT_TRUE(rcBuildCompactHeightfield(&ctx, kErosionHeight, kErosionClimb, hf, *chf));
  return chf;
}

// The one-pass erosion takes off exactly the spans Recast's does, for every radius.
TEST(WalkableErosion, TakesOffTheSameSpansAsRecast) {
  rcContext ctx(false);
  for (const unsigned seed : {1u, 7u, 2024u}) {
    for (const int radius : {0, 1, 2, 3}) {
      const auto hf = RandomGround(ctx, seed);
      const CompactField recast = Compact(ctx, *hf);
      const CompactField ours = Compact(ctx, *hf);
      ASSERT_GT(recast->spanCount, 1000);
      const std::vector<unsigned char> before(ours->areas, ours->areas + ours->spanCount);
      ASSERT_TRUE(rcErodeWalkableArea(&ctx, radius, *recast));
      ASSERT_TRUE(engine::ErodeWalkableArea(ctx, radius, *ours));
      const std::vector<unsigned char> expected(recast->areas, recast->areas + recast->spanCount);
      const std::vector<unsigned char> got(ours->areas, ours->areas + ours->spanCount);
      EXPECT_EQ(got, expected) << "seed " << seed << " radius " << radius;
      // The ground has edges: any radius but 0 takes spans off.
      EXPECT_EQ(got == before, radius == 0) << "seed " << seed << " radius " << radius;
    }
  }
}

}  // namespace
