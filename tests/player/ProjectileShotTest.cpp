/*
 * Checks the basic course of a shot on two clients, from the ids it takes to the damage it leaves.
 * The owner's client casts and takes a block of ids from the counter, and the other client flies
 * projectiles under the same ids. The hit is announced by the owner and leaves both copies of the
 * mob with equal health. The counter's arithmetic also has a test of its own, without a room.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Quat.h"
#include "engine/World.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/projectiles/Projectile.h"
#include "src/skills/projectiles/ProjectileIdCounter.h"
#include "tests/player/SkillFixture.h"

namespace player_tests {
namespace {

using skills::Projectile;
using skills::SkillController;

class DemonShot : public SkillFixture {
 protected:
  // This hero's main skill fires a fan of three without any amplifier.
  DemonShot() : SkillFixture("tkDemon") {}

  // The yaw in degrees, -180 to 180, of each flying projectile of that client, by id.
  std::vector<std::pair<std::int32_t, int>> Fan(int client) {
    std::vector<std::pair<std::int32_t, int>> fan;
    In(client, [&] {
      for (Projectile* p : engine::FindObjectsOfType<Projectile>()) {
        if (!p->isRunning()) continue;
        float yaw = engine::Quat::EulerAngles(p->transform().rotation()).y;
        // An angle of 345 degrees becomes -15, so the left half of the fan reads as negative.
        if (yaw > 180) yaw -= 360;
        fan.emplace_back(p->ID(), static_cast<int>(std::lround(yaw)));
      }
    });
    // Pairs sort by their first member, so the order is that of the ids.
    std::sort(fan.begin(), fan.end());
    return fan;
  }
};

TEST_F(DemonShot, AFanOfThreeAtThirtyDegreesFliesWithTheSameIdsOnBothClients) {
  std::int32_t before = 0;
  In(0, [&] {
    // Read before the cast, because UseSkill moves the counter on.
    before = skills::ProjectileIdCounter::Get().value();
    On<SkillController>(0).UseSkill(SkillController::mainSlotId);
  });
  ASSERT_TRUE(room.RunUntil([&] { return Fan(1).size() == 3; }));
  // The 30 degrees are the whole width of the fan, so its outer shots lie 15 to either side of the
  // centre.
  const std::vector<std::pair<std::int32_t, int>> expected{{before + 1, -15}, {before + 2, 0}, {before + 3, 15}};
  EXPECT_EQ(Fan(0), expected);
  EXPECT_EQ(Fan(1), expected);
  // The shot reserved every id it spawned.
  In(0, [&] { EXPECT_EQ(skills::ProjectileIdCounter::Get().value(), before + 4); });
}

TEST(ProjectileIdCounter, AShotTakesTheIdAfterTheCounterAndLeavesItPastItsBlock) {
  skills::ProjectileIdCounter counter;
  counter.set_value(41);
  EXPECT_EQ(counter.Reserve(3), 42);
  // Ids 42, 43 and 44 are handed out and the counter rests at 45. As a shot starts one after the
  // counter, the next would begin at 46, leaving 45 unused.
  EXPECT_EQ(counter.value(), 45);
}

TEST_F(SkillFixture, AHitIsDecidedByTheOwnersClientAndAppliedEquallyOnBoth) {
  const std::int32_t mob = SpawnMob(engine::Vector3(0, 0, 8));
  // 30 of the skill plus 70 skill power: a 100-damage shot.
  In(0, [&] { On<player::PlayerParams>(0).SetSkillPower(70); });
  In(0, [&] { On<SkillController>(0).UseSkill(SkillController::mainSlotId); });
  ASSERT_TRUE(room.RunUntil([&] {
    return In(1, [&] { return OnView<player::MobHealth>(1, mob)->health() < 500; });
  }));
  const int hp0 = In(0, [&] { return OnView<player::MobHealth>(0, mob)->health(); });
  const int hp1 = In(1, [&] { return OnView<player::MobHealth>(1, mob)->health(); });
  EXPECT_EQ(hp0, hp1);
  // This mob loses 66 of the 100, while those spawned with true as a second argument in
  // ProjectilePatternTest.cpp lose the full amount.
  EXPECT_EQ(500 - hp0, 66);
  const std::int32_t owner = room.client(0).localPlayer()->actorNumber;
  // One hit event reaches client 1 from the owner, and client 0 gets none from client 1, although
  // both fly a copy of the shot.
  EXPECT_EQ(room.rec(1).Count("Event 16 from " + std::to_string(owner)), 1);
  EXPECT_EQ(room.rec(0).Count("Event 16 from " + std::to_string(room.client(1).localPlayer()->actorNumber)), 0);
  // Both copies end at the hit, and the shot never hits twice.
  Wait(1.0);
  EXPECT_TRUE(FlyingIds(0).empty());
  EXPECT_TRUE(FlyingIds(1).empty());
  EXPECT_EQ(In(1, [&] { return OnView<player::MobHealth>(1, mob)->health(); }), hp1);
}

}  // namespace
}  // namespace player_tests
