/*
 * Drives the Pirate's mortal shot from the owner's client and checks its timing, its damage, the
 * boost for a kill and the conditions for casting. A shot goes from drawing the pistol through a
 * delay to the hit, and the skills are locked meanwhile. Tests first call UseShot to fix the
 * numbers, then either fire directly or go through the cast-end hook, where reach, chance and
 * cooldown count.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "realtime/RealtimeClient.h"
#include "src/perks/HeroPerkConfigPirateMortalShot.h"
#include "src/perks/HeroStartPerksMap.h"
#include "src/perks/PiratePistol.h"
#include "src/perks/PirateMortalShot.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/projectiles/ProjectileIdCounter.h"
#include "tests/perks/PerkHeroFixture.h"
#include "tests/perks/RecordingMobHealth.h"

namespace perks_tests {
namespace {

using perks::PirateMortalShot;

// The Pirate on its own skin model, which holds the pistol, with a mob in reach.
class PirateShot : public PerkHeroFixture {
 protected:
  void SetUp() override {
    CreateHero("tkPirate", true, "PirateModel");
    mobId = SpawnMob(engine::Vector3(5, 0, 0), "PerkTestMobBody");
  }
  // Every client's shot takes these numbers from now on.
  void UseShot(int damage, float chance) {
    // Starts from the shipped config so that the fields not set here keep their real values.
    // Clearing the increments makes the damage the given base at any perk level. Both clients get
    // the same numbers.
    for (int client : {0, 1}) {
      In(client, [&] {
        PirateMortalShot* shot = On<PirateMortalShot>(client);
        ASSERT_NE(shot, nullptr);
        const auto* shipped =
            dynamic_cast<const perks::HeroPerkConfigPirateMortalShot*>(perks::HeroStartPerksMap::Get().Find("PirateMortalShot"));
        ASSERT_NE(shipped, nullptr);
        shots[client] = *shipped;
        shots[client].baseDamage = damage;
        shots[client].addDamages.clear();
        shots[client].chance = chance;
        shot->SetConfig(shots[client]);
      });
    }
  }
  engine::GameObject& Mob(int client) { return room.client(client).FindView(mobId)->gameObject(); }
  // Only the owner casts, without the chance and cooldown in the way; the other client has to
  // learn of the shot over the network.
  void Fire() {
    In(0, [&] { On<PirateMortalShot>(0)->CastShoot(Mob(0)); });
  }
  // A missing pistol fails the test and also counts as hidden, so the null pointer is never
  // followed.
  bool PistolShown(int client) {
    return In(client, [&] {
      const perks::PiratePistol* pistol = perks::PiratePistol::OfHero(Hero(client));
      EXPECT_NE(pistol, nullptr) << "client " << client;
      return pistol && pistol->isShown();
    });
  }
  bool SkillsLocked() {
    return In(0, [&] { return !On<skills::SkillController>(0)->canUseSkills(); });
  }
  float Speed() {
    return In(0, [&] { return On<player::PlayerParams>(0)->speed.GetValue(); });
  }
  float BaseSpeed() {
    return In(0, [&] { return On<player::PlayerParams>(0)->speed.baseValue; });
  }
  std::int32_t Counter() {
    return In(0, [] { return skills::ProjectileIdCounter::Get().value(); });
  }

  std::int32_t mobId = 0;
  perks::HeroPerkConfigPirateMortalShot shots[2];
};

TEST_F(PirateShot, EveryClientDrawsThePistolAndTheShotFliesHalfASecondLater) {
  UseShot(40, 0.2f);
  const std::int32_t before = Counter();
  Fire();
  // Read without any wait in between: the ids are taken at the cast, not when the shot flies. The
  // cooldown test relies on this to tell at once whether a cast fired.
  EXPECT_EQ(Counter(), before + 2) << "one shot and one spare id";
  Wait(0.2);
  for (int client : {0, 1}) EXPECT_TRUE(PistolShown(client)) << client;
  EXPECT_TRUE(SkillsLocked());
  EXPECT_EQ(MobHealthOn(0, mobId), 1000) << "not fired yet";
  // Now 0.8 s after the cast, which leaves room for the half-second delay and the flight over 5
  // units. The mob then has 1000 - 40 = 960 on both clients.
  Wait(0.6);
  EXPECT_EQ(In(0, [&] { return Mob(0).GetComponent<RecordingMobHealth>()->hits(); }), 1);
  for (int client : {0, 1}) EXPECT_EQ(MobHealthOn(client, mobId), 960) << client;
  Wait(0.4);
  for (int client : {0, 1}) EXPECT_FALSE(PistolShown(client)) << client;
  EXPECT_FALSE(SkillsLocked());
  EXPECT_FLOAT_EQ(Speed(), BaseSpeed()) << "the mob lived: no boost";
}

TEST_F(PirateShot, AKillingShotSpeedsTheHeroUpForThreeSeconds) {
  // Far above the mob's 1000 health, so a single hit kills it.
  UseShot(5000, 0.2f);
  const float base = BaseSpeed();
  Fire();
  Wait(1.0);
  ASSERT_TRUE(In(0, [&] { return Mob(0).GetComponent<player::MobHealth>()->isDead(); }));
  EXPECT_NEAR(Speed(), base * 1.3f, 1e-3f);
  // The shot flies at about 0.5 s, so 3.0 s after the cast the boost is some 2.5 s old; the next
  // wait, to 4.0 s, takes it past its three seconds.
  Wait(2.0);
  EXPECT_NEAR(Speed(), base * 1.3f, 1e-3f) << "2.5 s into the boost";
  Wait(1.0);
  EXPECT_FLOAT_EQ(Speed(), base);
}

TEST_F(PirateShot, CastEndsShootOnlyWithAMobInReachAndOffCooldown) {
  // A chance of 1 takes the luck out, and a damage of 1 keeps the mob alive through both shots.
  UseShot(1, 1.0f);
  // The cooldown counts from the game's start.
  Wait(3.0);
  struct Step {
    const char* what;
    engine::Vector3 mobAt;
    double waitBefore;
    bool shoots;
  };
  const Step steps[] = {
      {"no mob within 30", engine::Vector3(40, 0, 0), 0.0, false},
      {"a mob in reach: the cooldown was not spent", engine::Vector3(5, 0, 0), 0.0, true},
      {"1.5 s later: cooling down", engine::Vector3(5, 0, 0), 1.5, false},
      {"3.1 s after the shot", engine::Vector3(5, 0, 0), 1.6, true},
  };
  // The steps depend on each other and must stay in order, since each inherits the cooldown left
  // by the one before. The last cast comes 1.5 + 1.6 = 3.1 s after the shot, which also shows that
  // the refused cast between them did not restart the cooldown.
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    Wait(step.waitBefore);
    In(0, [&] { Mob(0).transform().set_position(step.mobAt); });
    const std::int32_t before = Counter();
    In(0, [&] { On<PirateMortalShot>(0)->OnMainSkillCastEnd(); });
    EXPECT_EQ(Counter() != before, step.shoots);
  }
}

}  // namespace
}  // namespace perks_tests
