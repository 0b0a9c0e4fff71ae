/*
 * Checks the numbers a client shows when its own hero hits a mob, and the damage and events behind
 * them. HitOnEach runs the same hits on both clients in the name of client 1's hero, and
 * ShownTexts reads what a client then displays; client 0, which does not own the hero, is expected
 * to show nothing. Texts follow one another with a delay, so the waits between checks are part of
 * what is tested. Other tests hit on client 1 alone, to look at allocations, colours, counted
 * damage and the low-level rule.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/loc/Localization.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/devtools/cheats/CheatPanel.h"
#include "src/hud/DamageUI.h"
#include "src/mobs/MobController.h"
#include "src/net/connection/PhotonPlayerExtensions.h"
#include "src/player/health/HealthEvents.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/Experience.h"
#include "src/player/hero/HeroLevels.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/GameModeController.h"
#include "src/ui/WorldCanvasDrawer.h"
#include "src/ui/WorldCanvasTemplates.h"
#include "tests/player/CombatFixture.h"
#include "tests/support/Allocations.h"

namespace player_tests {
namespace {

using player::MobHealth;
using player::PlayerHealth;

class MobTexts : public CombatFixture {
 protected:
  // The texts a client shows over the fight now.
  std::vector<std::string> ShownTexts(int client) {
    return In(client, [] {
      std::vector<std::string> texts;
      for (const hud::DamageUI* ui : engine::FindObjectsOfType<hud::DamageUI>()) {
        // Numbers are pooled, so a DamageUI can exist without being on show; those are left out.
        if (ui->isShowing()) texts.push_back(ui->text());
      }
      return texts;
    });
  }

  // Every client runs the same hits; the hero belongs to client 1.
  void HitOnEach(std::int32_t mob, std::int32_t hero, int times, bool critical) {
    const std::int32_t actor = room.client(1).localActorNumber();
    OnEach<MobHealth>(mob, [&](int i, MobHealth& m) {
      // The damager is the client's own copy of the hero, while the actor number is client 1's on
      // both.
      engine::GameObject& damager = On<PlayerHealth>(i, hero)->gameObject();
      for (int k = 0; k < times; ++k) m.Damage(100, actor, &damager, engine::Vector3(0), critical, false, nullptr);
    });
  }
};

TEST_F(MobTexts, HitsOnAStandingMobShowTheFirstAtOnceTheSecondLaterAndDropTheThird) {
  struct Case {
    bool critical;
    double delay;
    const char* text;
  };
  const std::int32_t hero = SpawnHero(1, 100);
  // A critical hit's text ends in an exclamation mark, and the text after it waits 0.25 s instead
  // of 0.15 s.
  for (const Case& c : {Case{false, 0.15, "100"}, Case{true, 0.25, "100!"}}) {
    SCOPED_TRACE(c.text);
    const std::int32_t mob = SpawnSceneObject("Mob");
    // At zero resistance a hit of 100 takes exactly 100, which the texts and the final health rely
    // on.
    OnEach<MobHealth>(mob, [](int, MobHealth& m) { m.GetComponent<player::PlayerParams>()->resist.baseValue = 0; });
    HitOnEach(mob, hero, 3, c.critical);
    EXPECT_EQ(ShownTexts(1), std::vector<std::string>{c.text});
    // The two checks stand 0.03 s either side of the delay: at 0.12 s and 0.18 s for a plain hit,
    // at 0.22 s and 0.28 s for a critical one.
    Wait(c.delay - 0.03);
    EXPECT_EQ(ShownTexts(1).size(), 1u);
    Wait(0.06);
    EXPECT_EQ(ShownTexts(1), (std::vector<std::string>{c.text, c.text}));
    // A third queued behind the second would stand by now; both earlier ones still do.
    Wait(c.delay * 1.5);
    // For a plain hit this is 0.18 + 0.225 = 0.405 s in, beyond the 0.3 s at which a third text
    // would be due; for a critical one it is 0.655 s against 0.5 s.
    EXPECT_EQ(ShownTexts(1).size(), 2u);
    // The other client ran the same hits for a hero it does not own: no text there.
    EXPECT_TRUE(ShownTexts(0).empty());
    // All three hits count although two were shown: 500 - 300 = 200.
    OnEach<MobHealth>(mob, [](int, MobHealth& m) { EXPECT_EQ(m.health(), 200); });
    // Lets these texts go, so that the next case counts its own.
    Wait(1.5);
  }
}

TEST_F(MobTexts, AHeroOwnersHitsOnAMobAllocateNothingOnceItsTextsArePooled) {
  const std::int32_t hero = SpawnHero(1, 100);
  const std::int32_t mob = SpawnSceneObject("Mob");
  auto hits = [&] {
    MobHealth& m = *On<MobHealth>(1, mob);
    engine::GameObject& damager = On<PlayerHealth>(1, hero)->gameObject();
    const std::int32_t actor = room.client(1).localActorNumber();
    for (int k = 0; k < 3; ++k) m.Damage(100, actor, &damager, engine::Vector3(0), k == 1, false, nullptr);
  };
  // The first hits fill the pool of numbers and the lists the events keep.
  In(1, [&] {
    // Enough health for both rounds of three hits, so that no death runs inside the measured part.
    On<MobHealth>(1, mob)->SetHealth(100000);
    hits();
  });
  // The first texts must be back in the pool by the second round, or the measured hits could need
  // new ones.
  Wait(1.5);
  // Damage, credit, events and the text's wait; showing a pooled number is the engine's activation.
  In(1, [&] {
    CountedAllocations allocations;
    hits();
    EXPECT_EQ(allocations.count(), 0u);
  });
  // Nothing stands right after the hits; one text has followed 0.3 s later. The mob keeps its
  // resistance in this test, so a hit of 100 reads 66.
  EXPECT_TRUE(ShownTexts(1).empty());
  Wait(0.3);
  EXPECT_EQ(ShownTexts(1), std::vector<std::string>{"66"});
}

TEST_F(MobTexts, AHeroSkillsHitShowsInTheSkillLookAndAPlainHitInWhite) {
  const std::int32_t hero = SpawnHero(1, 100);
  for (const bool skill : {true, false}) {
    SCOPED_TRACE(skill);
    const std::int32_t mob = SpawnSceneObject("Mob");
    In(1, [&] {
      MobHealth& m = *On<MobHealth>(1, mob);
      // The flag after the critical one marks a skill's hit; it is the one argument that differs
      // between the two cases.
      m.Damage(100, room.client(1).localActorNumber(), &On<PlayerHealth>(1, hero)->gameObject(), engine::Vector3(0),
               false, skill, nullptr);
      std::vector<engine::Color> colors;
      for (const hud::DamageUI* ui : engine::FindObjectsOfType<hud::DamageUI>()) {
        if (ui->isShowing()) colors.push_back(ui->content().levelColor);
      }
      // Exactly one text must be up, which is why each case ends with a wait for it to vanish.
      ASSERT_EQ(colors.size(), 1u);
      EXPECT_EQ(colors[0], skill ? ui::WorldCanvasTemplates::Get().skillDamageBar.color : ui::WorldCanvasDrawer::kDamageColor);
    });
    Wait(1.5);
  }
}

TEST_F(MobTexts, WithTheCheatSwitchATextReadsTheHitAndWhatItCountedForAtOnce) {
  const std::int32_t hero = SpawnHero(1, 100);
  const std::int32_t mob = SpawnSceneObject("Mob");
  In(1, [&] {
    run::GameModeController::set_gameMode(run::GameModeType::adventure);
    const realtime::RoomPlayer& local = *room.client(1).localPlayer();
    net::PhotonPlayerExtensions::Set<float>(local, net::PlayerProperty::MobHpCoef, 2.0f);
    net::PhotonPlayerExtensions::Set<float>(local, net::PlayerProperty::MobAddHpCoef, 1.0f);
    devtools::CheatPanel::SetShowCountedDamage(true);
  });
  // The coefficients come back from the room before the hit reads them.
  ASSERT_TRUE(room.RunUntil([&] {
    return In(1, [&] {
      const realtime::RoomPlayer* local = room.client(1).localPlayer();
      return net::PhotonPlayerExtensions::Get<float>(local, net::PlayerProperty::MobHpCoef) == 2.0f &&
             net::PhotonPlayerExtensions::Get<float>(local, net::PlayerProperty::MobAddHpCoef) == 1.0f;
    });
  }));
  In(1, [&] {
    // Base 100, 10 per level at level 5: 100 × 150 / (50 + 200) counts 60.
    MobHealth& m = *On<MobHealth>(1, mob);
    auto& params = *m.GetComponent<player::PlayerParams>();
    params.maxHp.baseValue = 100;
    params.SetMaxHpIncrease(10);
    params.resist.baseValue = 0;
    m.GetMobController()->UpdateLevel(5);
    // Set again after UpdateLevel, so that the base entering the sum is 100 whatever the level
    // change wrote.
    params.maxHp.baseValue = 100;
    m.SetHealth(1000);
    engine::GameObject& damager = On<PlayerHealth>(1, hero)->gameObject();
    for (int k = 0; k < 2; ++k) {
      m.Damage(100, room.client(1).localActorNumber(), &damager, engine::Vector3(0), false, false, nullptr);
    }
    // Two hits counted at 60 take 120, not the 200 that was dealt.
    EXPECT_EQ(m.health(), 1000 - 120);
  });
  // Both texts stand without a wait, whereas without the switch the second one comes after a
  // delay.
  EXPECT_EQ(ShownTexts(1), (std::vector<std::string>{"100 (60)", "100 (60)"}));
}

TEST_F(MobTexts, AnImmortalMobTellsTheHerosOwnerItIsImmuneAndLosesNothing) {
  const std::int32_t hero = SpawnHero(1, 100);
  const std::int32_t mob = SpawnSceneObject("Mob");
  int damaged = 0;
  // One counter serves both clients, so a damage event on either of them fails the test.
  OnEach<MobHealth>(mob, [&](int, MobHealth& m) {
    m.SetImmortal(true);
    m.onGetDamaged.Subscribe([&damaged](int, engine::GameObject*, const std::any*) { ++damaged; });
  });
  HitOnEach(mob, hero, 1, false);
  const std::string immune = In(1, [] { return engine::Localization::Translate("tkImmune"); });
  EXPECT_EQ(ShownTexts(1), std::vector<std::string>{immune});
  EXPECT_TRUE(ShownTexts(0).empty());
  EXPECT_EQ(damaged, 0);
  OnEach<MobHealth>(mob, [](int, MobHealth& m) { EXPECT_EQ(m.health(), 500); });
}

TEST_F(MobTexts, AMobThreeLevelsUnderTheHeroIsLowLevelAndCreditsNothingTwoUnderCredits) {
  struct Case {
    int mobLevel;
    bool lowLevel;
    // -1 means that no credit event came.
    int credited;
  };
  const std::int32_t hero = SpawnHero(1, 100);
  In(1, [&] {
    auto& experience = On<PlayerHealth>(1, hero)->gameObject().AddComponent<player::Experience>();
    experience.SetLevels(player::HeroLevels{{100, 200, 300, 400, 500, 600}, 12});
    // 450 has passed the first four thresholds, 100 to 400, and not the fifth at 500, which makes
    // level 5.
    experience.AddExperience(450);
    ASSERT_EQ(experience.GetCurrentLevel(), 5);
  });
  int credited = -1;
  bool lowLevel = false;
  In(1, [&] {
    auto& bus = core::GlobalEventManager::Get();
    int* creditedAt = &credited;
    bool* lowLevelAt = &lowLevel;
    bus.GetEvent<player::OnInflictMobDamageEvent>().Subscribe(
        player::OnInflictMobDamageEvent::Handler::Bind(this, [creditedAt](const int& v) { *creditedAt = v; }));
    bus.GetEvent<player::OnMobDamageEvent>().Subscribe(player::OnMobDamageEvent::Handler::Bind(
        this, [lowLevelAt](const player::MobDamageEventArgs& hit) { *lowLevelAt = hit.isLowLevel; }));
  });
  // Against hero level 5, a mob of level 2 is three under and credits nothing; one of level 3 is
  // two under and credits the full 100.
  for (const Case& c : {Case{2, true, -1}, Case{3, false, 100}}) {
    SCOPED_TRACE(c.mobLevel);
    const std::int32_t mob = SpawnSceneObject("Mob");
    credited = -1;
    // Starts at the opposite of the expected value, so a missing event fails the check too.
    lowLevel = !c.lowLevel;
    In(1, [&] {
      MobHealth& m = *On<MobHealth>(1, mob);
      m.GetComponent<player::PlayerParams>()->resist.baseValue = 0;
      m.GetMobController()->UpdateLevel(c.mobLevel);
      m.Damage(100, room.client(1).localActorNumber(), &On<PlayerHealth>(1, hero)->gameObject(), engine::Vector3(0), false,
               false, nullptr);
    });
    EXPECT_EQ(lowLevel, c.lowLevel);
    EXPECT_EQ(credited, c.credited);
  }
}

}  // namespace
}  // namespace player_tests
