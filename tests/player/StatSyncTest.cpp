/*
 * Raises a hero's maximum hit points from its owning client, then takes the raise back, and checks
 * after both steps that the two clients agree on the maximum and that health keeps its share of
 * it.
 */
#include <gtest/gtest.h>

#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "tests/player/CombatFixture.h"

namespace player_tests {
namespace {

using player::PlayerHealth;
using player::PlayerParams;

// The owner's effect adds the maximum locally and mirrors it with the same handle on the others.
TEST_F(CombatFixture, MaxHpAddedByTheOwnerIsRaisedOnTheOtherClientKeepingTheShare) {
  const std::int32_t hero = SpawnHero(1, 100);
  // The hero is left at 50 of 100, so a kept half shows as 75 of 150 and as 50 again afterwards.
  In(1, [&] { On<PlayerHealth>(1, hero)->Damage(50, -1, nullptr, engine::Vector3(0), false, false, nullptr); });
  ASSERT_TRUE(room.RunUntil([&] { return On<PlayerHealth>(0, hero)->health() == 50; }));

  In(1, [&] {
    PlayerParams& params = *On<PlayerParams>(1, hero);
    params.AddMaxHp(50, 3);
    params.AddNetPlayersMaxHp(50, 3);
  });
  ASSERT_TRUE(room.RunUntil([&] {
    engine::ContextScope scope(room.ctx(0));
    return On<PlayerParams>(0, hero)->maxHp.GetValue() == 150;
  }));
  In(1, [&] {
    EXPECT_EQ(On<PlayerParams>(1, hero)->maxHp.GetValue(), 150);
    EXPECT_EQ(On<PlayerHealth>(1, hero)->health(), 75);
  });
  // The wait above covers the maximum alone; health gets its own time to arrive.
  Wait(0.5);
  In(0, [&] { EXPECT_EQ(On<PlayerHealth>(0, hero)->health(), 75); });

  In(1, [&] {
    PlayerParams& params = *On<PlayerParams>(1, hero);
    // Handle 3 names the bonus added above.
    params.RemoveMaxHp(3);
    params.RemoveNetPlayersMaxHp(3);
  });
  ASSERT_TRUE(room.RunUntil([&] {
    engine::ContextScope scope(room.ctx(0));
    return On<PlayerParams>(0, hero)->maxHp.GetValue() == 100;
  }));
  Wait(0.5);
  In(0, [&] { EXPECT_EQ(On<PlayerHealth>(0, hero)->health(), 50); });
  In(1, [&] { EXPECT_EQ(On<PlayerHealth>(1, hero)->health(), 50); });
}

}  // namespace
}  // namespace player_tests
