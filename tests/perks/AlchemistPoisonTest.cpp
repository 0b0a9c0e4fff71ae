/*
 * Tests the Alchemist's poison bottle in two halves: how far away a throw still finds a target,
 * and how long the zone lasts. The throw is made on the owner and its damage compared on both
 * clients, while the zone is taken from its pool and run alone.
 */
#include <gtest/gtest.h>

#include "engine/effects/ParticleSystem.h"
#include "src/core/pools/PoolsManager.h"
#include "src/perks/AlchemistBottleVoidZone.h"
#include "src/perks/HeroPerkAlchemistPoison.h"
#include "tests/perks/PerkHeroFixture.h"

namespace perks_tests {
namespace {

using perks::HeroPerkAlchemistPoison;

class AlchemistPoison : public PerkHeroFixture {};

TEST_F(AlchemistPoison, AThrowReachesFifteenUnitsAndNoFurther) {
  // With its one mob at 15.01 units the throw is refused; the second mob, at exactly 15, is still
  // in reach. The two stand about 21 units apart, so a zone at one can leave the other unhurt.
  const std::int32_t beyond = SpawnMob(engine::Vector3(15.01f, 0, 0));
  CreateHero("tkAlchemist", true);
  EXPECT_FALSE(In(0, [&] { return On<HeroPerkAlchemistPoison>(0)->TryThrow(); }));
  const std::int32_t limit = SpawnMob(engine::Vector3(0, 0, -15.0f));
  const int full = MobHealthOn(0, limit);
  EXPECT_TRUE(In(0, [&] { return On<HeroPerkAlchemistPoison>(0)->TryThrow(); }));
  Wait(3.0);
  for (int client : {0, 1}) {
    SCOPED_TRACE(client);
    EXPECT_LT(MobHealthOn(client, limit), full) << "the zone where the bottle broke hurts the mob";
    EXPECT_EQ(MobHealthOn(client, beyond), full) << "out of the zone's reach";
  }
  EXPECT_EQ(MobHealthOn(0, limit), MobHealthOn(1, limit));
}

TEST_F(AlchemistPoison, TheZoneStopsEmittingThreeSecondsBeforeItGoes) {
  engine::GameObject* zone = In(0, [] {
    engine::GameObject* go = core::PoolsManager::Inst("AlchemistPoisonZone", engine::Vector3(50, 0, 0), engine::Quaternion(1, 0, 0, 0));
    // A life of 5 s puts the end of emission at 5 - 3 = 2 s. The checks come at 1.5, 2.5 and 5.2
    // s, on either side of both moments.
    go->GetComponent<perks::AlchemistBottleVoidZone>()->Set(1, 1.0f, 5.0f, nullptr);
    go->GetComponent<perks::AlchemistBottleVoidZone>()->Run();
    return go;
  });
  const auto emitting = [&] { return In(0, [&] { return zone->GetComponent<engine::ParticleSystem>()->isEmitting(); }); };
  Wait(1.5);
  EXPECT_TRUE(emitting());
  Wait(1.0);
  EXPECT_FALSE(emitting()) << "the particles fade from 2 s on";
  EXPECT_TRUE(In(0, [&] { return zone->activeSelf(); }));
  Wait(2.7);
  EXPECT_FALSE(In(0, [&] { return zone->activeSelf(); })) << "back in its pool at 5 s";
}

}  // namespace
}  // namespace perks_tests
