/*
 * Checks the mage's projectile fan twice: first the offsets as plain arithmetic on a config, then
 * a real cast on two clients. The cast must give both clients the same projectile ids and
 * directions, because the ids are counted up from a shared starting value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Quat.h"
#include "engine/World.h"
#include "src/perks/HeroPerkConfigMageCastProjectiles.h"
#include "src/perks/HeroPerkMageCastProjectiles.h"
#include "src/skills/projectiles/Projectile.h"
#include "src/skills/projectiles/ProjectileIdCounter.h"
#include "tests/perks/PerkHeroFixture.h"

namespace perks_tests {
namespace {

using perks::HeroPerkMageCastProjectiles;

TEST(MageFanOffsets, StepIsTheWholeDegreeNearestToTheSpacingHalvesToEven) {
  struct Case {
    int count;
    float angle;
    std::vector<float> offsets;
  };
  // The first offset is minus half the angle, and the step is angle / (count - 1) rounded to a
  // whole degree. For 3 and 22.5 the step is 11.25, rounded to 11; for 3 and 5.0 it is 2.5,
  // rounded to 2, not 3. A count of 1 has no gap to divide and yields the first offset alone.
  for (const Case& c : {Case{3, 22.5f, {-11.25f, -0.25f, 10.75f}}, Case{2, 22.5f, {-11.25f, 10.75f}},
                        Case{1, 22.5f, {-11.25f}}, Case{3, 5.0f, {-2.5f, -0.5f, 1.5f}}}) {
    SCOPED_TRACE(c.count);
    perks::HeroPerkConfigMageCastProjectiles fan;
    fan.projectilesCount = c.count;
    fan.angle = c.angle;
    const std::vector<float> offsets = fan.GetFanOffsets();
    ASSERT_EQ(offsets.size(), c.offsets.size());
    for (std::size_t i = 0; i < offsets.size(); ++i) EXPECT_FLOAT_EQ(offsets[i], c.offsets[i]) << i;
  }
}

class MageFan : public PerkHeroFixture {};

TEST_F(MageFan, EveryClientSpawnsTheSameFanAndTheCounterSkipsOneId) {
  CreateHero("tkMage", true);
  const std::int32_t before = In(0, [] { return skills::ProjectileIdCounter::Get().value(); });
  In(0, [&] { On<HeroPerkMageCastProjectiles>(0)->Cast(); });
  EXPECT_EQ(In(0, [] { return skills::ProjectileIdCounter::Get().value(); }), before + 3) << "two projectiles and one spare id";
  Wait(0.2);
  for (int client : {0, 1}) {
    SCOPED_TRACE(client);
    In(client, [&] {
      std::vector<std::pair<std::int32_t, float>> fan;
      for (const skills::Projectile* p : engine::FindObjectsOfType<skills::Projectile>()) {
        if (p->ID() > before) fan.emplace_back(p->ID(), engine::Quat::EulerAngles(p->transform().rotation()).y);
      }
      // Sorted by id, as the search promises no order.
      std::sort(fan.begin(), fan.end());
      ASSERT_EQ(fan.size(), 2u);
      EXPECT_EQ(fan[0].first, before + 1);
      EXPECT_EQ(fan[1].first, before + 2);
      // Euler angles read back from 0 to 360, so -11.25 appears as 348.75.
      EXPECT_NEAR(fan[0].second, 360.0f - 11.25f, 0.01f);
      EXPECT_NEAR(fan[1].second, 10.75f, 0.01f);
    });
  }
}

}  // namespace
}  // namespace perks_tests
