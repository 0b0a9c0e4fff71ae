/*
 * Checks the Angel's zone as two clients see it, client 0 owning the Angel and client 1 holding a
 * copy. The zone strengthens another player's hero standing inside it and damages mobs in reach.
 * Each client's perk reports on that client's own player, which is why the owner's side finds
 * nobody inside.
 */
#include <gtest/gtest.h>

#include "engine/World.h"
#include "realtime/NetworkView.h"
#include "src/perks/AngelJusticeHeroFx.h"
#include "src/perks/HeroPerkAngelJustice.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/GameManager.h"
#include "tests/perks/PerkHeroFixture.h"

namespace perks_tests {
namespace {

using perks::HeroPerkAngelJustice;

class AngelJustice : public PerkHeroFixture {};

TEST_F(AngelJustice, ARemoteAngelWithoutThePerkShowsAZoneOfSizeZero) {
  CreateHero("tkAngel", false);
  EXPECT_EQ(On<HeroPerkAngelJustice>(0), nullptr) << "the owner has not unlocked it";
  // Uses the perk's own constant, so the wait follows any change of the delay after which the copy
  // shows its zone.
  Wait(HeroPerkAngelJustice::kLateZoneDelay);
  In(1, [&] {
    const HeroPerkAngelJustice* copy = On<HeroPerkAngelJustice>(1);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isZoneShown()) << "the late zone from the owner's property";
    EXPECT_EQ(copy->areaSize(), 0);
  });
}

TEST_F(AngelJustice, OtherHeroesInsideTheZoneHitHarderButTheAngelsOwnNever) {
  CreateHero("tkAngel", true);
  for (int client : {0, 1}) {
    In(client, [&] { EXPECT_EQ(On<HeroPerkAngelJustice>(client)->areaSize(), 20) << client; });
  }
  // Created by client 1, so it is that client's own hero, and the bonus and the effect are looked
  // for there.
  engine::GameObject* ally = In(1, [] { return run::GameManager::Get().CreatePlayer("Hero", "model", 1000, 10, "tkMage"); });
  ASSERT_NE(ally, nullptr);
  const auto power = [&] { return In(1, [&] { return ally->GetComponent<player::PlayerParams>()->skillPower.GetValue(); }); };
  Wait(1.5);
  EXPECT_TRUE(In(1, [&] { return On<HeroPerkAngelJustice>(1)->isPlayerInsideArea(); }));
  EXPECT_FALSE(In(0, [&] { return On<HeroPerkAngelJustice>(0)->isPlayerInsideArea(); })) << "never from its own zone";
  // Kept for comparison, as the test does not fix the size of the bonus: the power after leaving
  // just has to be lower.
  const float inside = power();
  const auto heroFxShown = [&](int client) {
    return In(client, [] { return engine::FindObjectsOfType<perks::AngelJusticeHeroFx>().size(); });
  };
  EXPECT_EQ(heroFxShown(1), 1u) << "the one effect on the hero inside a zone";
  EXPECT_EQ(heroFxShown(0), 0u);
  // 30 units away lies beyond the zone's size of 20.
  In(1, [&] { ally->transform().set_position(engine::Vector3(30, 0, 0)); });
  Wait(1.5);
  EXPECT_FALSE(In(1, [&] { return On<HeroPerkAngelJustice>(1)->isPlayerInsideArea(); }));
  EXPECT_LT(power(), inside) << "the bonus goes with the hero leaving";
  EXPECT_EQ(heroFxShown(1), 0u) << "and the effect too";
}

TEST_F(AngelJustice, ABlastDamagesTheSameMobsOnBothClients) {
  // At 5 units this mob is in the zone, and the one at 40 is outside it. Equal health on both
  // clients afterwards shows that they applied the same damage.
  const std::int32_t near = SpawnMob(engine::Vector3(5, 0, 0));
  const std::int32_t far = SpawnMob(engine::Vector3(40, 0, 0));
  const int full = MobHealthOn(0, near);
  ASSERT_GT(full, 0);
  CreateHero("tkAngel", true);
  Wait(1.5);
  for (int client : {0, 1}) {
    SCOPED_TRACE(client);
    EXPECT_LT(MobHealthOn(client, near), full);
    EXPECT_EQ(MobHealthOn(client, far), full) << "outside the zone";
  }
  EXPECT_EQ(MobHealthOn(0, near), MobHealthOn(1, near));
}

}  // namespace
}  // namespace perks_tests
