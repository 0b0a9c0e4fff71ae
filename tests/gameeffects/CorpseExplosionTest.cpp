#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/GameEffects.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "tests/gameeffects/BuffsFixture.h"

namespace effects_tests {
namespace {

// Client 0's hero with a base skill power of 100, so a blast deals 50; a corpse-to-be at x 5, a
// mob 2 from it and one 7 from it, placed alike on both clients.
struct CorpseExplosion : BuffsFixture {
  CorpseExplosion() {
    hero = SpawnHero(0);
    In(0, [&] { player::PlayerParams::GetPlayerParams(&Object(0, hero))->skillPower.baseValue = 100; });
    for (auto [id, x] : {std::pair{&corpse, 5.0f}, std::pair{&near, 7.0f}, std::pair{&far, 12.0f}}) {
      *id = SpawnSceneObject("Mob");
      for (int i = 0; i < 2; ++i) In(i, [&] { Object(i, *id).transform().set_position(engine::Vector3(x, 0, 0)); });
    }
  }
  // The perk as the owner's level-up choice applies it: the buff lives on the owner's client.
  void Take(const std::string& perk) {
    In(0, [&] { effects::GameEffects::Get().Find(perk)->Apply(Object(0, hero), nullptr, nullptr, {}); });
  }
  void KillCorpse() {
    In(0, [&] { On<player::MobHealth>(0, corpse)->SendDamage(10000, hero, engine::Vector3(0)); });
  }
  int Hp(int client, std::int32_t mob) { return On<player::MobHealth>(client, mob)->health(); }

  std::int32_t hero = 0, corpse = 0, near = 0, far = 0;
};

// Near takes 50 per blast on both clients once the delay has passed; far is out of reach.
TEST_F(CorpseExplosion, AKillBlastsTheMobsAroundTheCorpseOnEveryClientAfterTheDelay) {
  Take("ExplodingCorpses");
  KillCorpse();
  Wait(0.1);
  EXPECT_EQ(Hp(0, near), 500) << "not before the delay";
  Wait(1.0);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Hp(i, near), 450) << i;
    EXPECT_EQ(Hp(i, far), 500) << i;
  }
}

// The improved perk ends the basic one, so a kill blasts twice, never three times.
TEST_F(CorpseExplosion, TheImprovedBuffBlastsTwiceInPlaceOfTheBasicOne) {
  Take("ExplodingCorpses");
  Take("ExplodingCorpsesImproved");
  EXPECT_FALSE(On<effects::CurrentBuffs>(0, hero)->HaveBuff("ExplodingCorpses"));
  KillCorpse();
  Wait(0.3);
  EXPECT_EQ(Hp(1, near), 450) << "the first blast";
  Wait(1.0);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Hp(i, near), 400) << i;
}

TEST_F(CorpseExplosion, OnlyTheKillersBuffBlastsAndAnotherClientsBasicBuffOutlivesTheImprovedOne) {
  const std::int32_t other = SpawnHero(1);
  In(1, [&] { player::PlayerParams::GetPlayerParams(&Object(1, other))->skillPower.baseValue = 100; });
  In(1, [&] { effects::GameEffects::Get().Find("ExplodingCorpses")->Apply(Object(1, other), nullptr, nullptr, {}); });
  Take("ExplodingCorpsesImproved");
  EXPECT_TRUE(On<effects::CurrentBuffs>(1, other)->HaveBuff("ExplodingCorpses"));
  // A kill by the other hero is no kill of client 0's hero.
  In(0, [&] { On<player::MobHealth>(0, corpse)->SendDamage(10000, other, engine::Vector3(0)); });
  Wait(1.2);
  EXPECT_EQ(Hp(0, near), 450) << "the other hero's basic buff blasted once";
  EXPECT_EQ(Hp(1, near), 450);
}

}  // namespace
}  // namespace effects_tests
