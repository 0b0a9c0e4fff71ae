/*
 * Tests two Demon perks on a hero owned by client 0. In combat a charge grows by one a second and
 * calls a meteor at 100, so the first test times the hits on one mob over a long simulated fight.
 * The healing perk is fed hand-made damage events, with chance and cooldown taken out of play.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Time.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/hud/PlayerHealthBar.h"
#include "src/perks/HeroPerkConfigDemonHealing.h"
#include "src/perks/HeroPerkDemonHealing.h"
#include "src/player/health/HealthEvents.h"
#include "src/player/health/PlayerHealth.h"
#include "src/run/GameManagerEvents.h"
#include "src/run/PlayersCombatState.h"
#include "tests/perks/PerkHeroFixture.h"

namespace perks_tests {
namespace {

class DemonPerks : public PerkHeroFixture {};

TEST_F(DemonPerks, InContinuousCombatAMeteorFallsEveryHundredSecondsOnANearMob) {
  const std::int32_t mob = SpawnMob(engine::Vector3(10, 0, 0));
  CreateHero("tkDemon", true);
  // As the run director does once its own hero stands: the combat watch starts.
  In(0, [&] {
    core::PlayerCreateEventArgs created(&Hero(0), true);
    core::GlobalEventManager::Get().GetEvent<core::PlayerCreateEvent>().Publish(&created);
  });
  // The mob 10 units away keeps the Demon in combat.
  ASSERT_TRUE(room.RunUntil([&] { return In(0, [] { return run::PlayersCombatState::IsLocalPlayerInCombat(); }); }));
  std::vector<float> hits;
  // A hit is any drop in the mob's health since the last sample, so its time is known to within
  // one 0.25 s step.
  int last = MobHealthOn(0, mob);
  const float start = In(0, [] { return engine::Time::time(); });
  // 860 steps of 0.25 s make 215 s. Meteors land near 103.3 and 203.3 s and a third would come
  // near 303.3 s, so exactly two fit.
  for (int step = 0; step < 215 * 4; ++step) {
    Wait(0.25);
    // Step 40 is the 41st wait, 10.25 s in. The tolerance of 0.011 accepts a charge of 10 or 11,
    // depending on where the one-second steps fall.
    if (step == 40) {
      In(0, [&] {
        const hud::ResourceBar& bar = On<player::PlayerHealth>(0)->GetHPBar()->resourceBar();
        EXPECT_TRUE(bar.isShown());
        EXPECT_NEAR(bar.fill(), 0.1f, 0.011f) << "10 of 100 after ten seconds";
      });
    }
    const int now = MobHealthOn(0, mob);
    if (now < last) hits.push_back(In(0, [] { return engine::Time::time(); }) - start);
    last = now;
  }
  ASSERT_EQ(hits.size(), 2u);
  // Full after 100 one-second steps, then 50 units of fall at 15 a second.
  EXPECT_NEAR(hits[0], 100.0f + 50.0f / 15.0f, 1.5f);
  // Both meteors fall for the same time, so the fall cancels out and the bare 100 s of charging
  // remain. This holds only if charging goes on during the fall.
  EXPECT_NEAR(hits[1] - hits[0], 100.0f, 1.0f);
  EXPECT_EQ(MobHealthOn(0, mob), MobHealthOn(1, mob)) << "the blast list hits the same mob on both clients";
}

TEST_F(DemonPerks, OnlyCriticalHitsOnWorthyMobsHeal) {
  CreateHero("tkDemon", false);
  // The hero is created without its perk, so this config is the one in force. A chance of 1 and a
  // cd of 0 let every qualifying hit heal exactly 7.
  perks::HeroPerkConfigDemonHealing config;
  config.baseHeal = 7;
  config.chance = 1.0f;
  config.cd = 0.0f;
  In(0, [&] { Hero(0).AddComponent<perks::HeroPerkDemonHealing>().SetConfig(config); });
  Wait(0.1);
  struct Case {
    const char* what;
    bool critical;
    bool lowLevel;
    bool boss;
    int healed;
  };
  // The flags are critical, lowLevel and boss, in that order. A low level cancels the heal of a
  // critical hit unless the mob is a boss.
  for (const Case& c : {Case{"a plain hit", false, false, false, 0}, Case{"a critical hit", true, false, false, 7},
                        Case{"critical on a weak mob", true, true, false, 0}, Case{"critical on a weak boss", true, true, true, 7}}) {
    SCOPED_TRACE(c.what);
    const int healed = In(0, [&] {
      auto* health = On<player::PlayerHealth>(0);
      // Starting each case from 500 makes the difference the heal of that case alone. It is read
      // right after Publish, so the heal has to happen while the event is handled.
      health->SetHealth(500);
      player::MobDamageEventArgs hit{nullptr, c.critical, c.lowLevel, c.boss, nullptr};
      core::GlobalEventManager::Get().GetEvent<player::OnMobDamageEvent>().Publish(hit);
      return health->health() - 500;
    });
    EXPECT_EQ(healed, c.healed);
    Wait(0.1);
  }
}

}  // namespace
}  // namespace perks_tests
