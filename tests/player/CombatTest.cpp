/*
 * Follows hits between a hero and a mob across two clients. A hit on the mob is applied on each
 * client separately and must give equal health on both, while a hit on a hero counts on the client
 * that owns it and reaches the other over the network. The tests enter a client's context before
 * they call Damage there, then step the world until the result has crossed.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "realtime/NetworkView.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/mobs/MobController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/health/Shield.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "src/run/LevelProgressSave.h"
#include "tests/player/CombatFixture.h"

namespace player_tests {
namespace {

TEST_F(CombatFixture, HeroHitOnMobMatchesOnBothClientsAndKillerAnnouncesDeath) {
  std::int32_t mob = 0;
  {
    engine::ContextScope scope(room.ctx(0));
    mob = room.client(0).InstantiateSceneObject("Mob", engine::Vector3(0), engine::Quaternion(1, 0, 0, 0))
              ->GetComponent<realtime::NetworkView>()->viewID();
  }
  const std::int32_t hero = SpawnHero(1, 100);
  // Damage below is called through these pointers without a null test, so both copies must be
  // there first.
  ASSERT_TRUE(room.RunUntil([&] { return On<player::MobHealth>(1, mob) && On<player::PlayerHealth>(0, hero); }));

  // Every client applies the same hit with the same arguments.
  for (int i = 0; i < 2; ++i) {
    engine::ContextScope scope(room.ctx(i));
    On<player::MobHealth>(i, mob)->Damage(100, 2, &On<player::PlayerHealth>(i, hero)->gameObject(), engine::Vector3(0),
                                          false, true, nullptr);
  }
  // 50 armour halves it; the attacker's coefficients have not been set, so they are neutral.
  EXPECT_EQ(On<player::MobHealth>(0, mob)->health(), 500 - 66);
  // The world has not been stepped since the hits, so client 1 got this number from its own
  // calculation and not from a message.
  EXPECT_EQ(On<player::MobHealth>(1, mob)->health(), 500 - 66);

  int deaths[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    engine::ContextScope scope(room.ctx(i));
    // Nothing steps the world inside this loop, so client 1 is subscribed before the next step can
    // bring it news of the death.
    On<player::MobHealth>(i, mob)->onDie.Subscribe([&deaths, i](player::Health*, engine::Vector3) { ++deaths[i]; });
    On<player::MobHealth>(i, mob)->Damage(10000, 2, &On<player::PlayerHealth>(i, hero)->gameObject(),
                                          engine::Vector3(0), false, true, nullptr);
  }
  ASSERT_TRUE(room.RunUntil([&] { return deaths[0] == 1 && deaths[1] == 1; }));
  EXPECT_TRUE(On<player::MobHealth>(0, mob)->isDead());
  // The master takes the object away after the delay.
  ASSERT_TRUE(room.RunUntil([&] { return !room.client(0).FindView(mob) && !room.client(1).FindView(mob); }, 5));
  // Counted again after the object is gone, so a second announcement during the delay would show
  // up.
  EXPECT_EQ(deaths[0], 1);
  EXPECT_EQ(deaths[1], 1);
}

// The same hit of 30 is applied to both copies of client 1's hero, yet the health must end at 70
// and not at 40, so it counts once.
TEST_F(CombatFixture, MobHitOnHeroAppliesOnOwnerAndLethalHitKills) {
  const std::int32_t hero = SpawnHero(1, 100);
  ASSERT_TRUE(room.RunUntil([&] {
    return On<player::PlayerHealth>(0, hero) && On<player::PlayerHealth>(0, hero)->health() == 100 &&
           !On<player::PlayerHealth>(1, hero)->isDead();
  }));
  {
    engine::ContextScope scope(room.ctx(0));
    On<player::PlayerHealth>(0, hero)->Damage(30, -1, nullptr, engine::Vector3(0), false, false, nullptr);
  }
  {
    engine::ContextScope scope(room.ctx(1));
    On<player::PlayerHealth>(1, hero)->Damage(30, -1, nullptr, engine::Vector3(0), false, false, nullptr);
  }
  ASSERT_TRUE(room.RunUntil([&] { return On<player::PlayerHealth>(0, hero)->health() == 70; }));
  EXPECT_EQ(On<player::PlayerHealth>(1, hero)->health(), 70);

  {
    engine::ContextScope scope(room.ctx(1));
    // Struck on the owner alone: 500 is more than the 70 left, and client 0 has to learn of the
    // death from the owner.
    On<player::PlayerHealth>(1, hero)->Damage(500, -1, nullptr, engine::Vector3(0), false, false, nullptr);
  }
  ASSERT_TRUE(room.RunUntil([&] { return On<player::PlayerHealth>(0, hero)->isDead(); }));
  EXPECT_TRUE(On<player::PlayerHealth>(1, hero)->isDead());
}

}  // namespace
}  // namespace player_tests
