/*
 * Checks how much damage a hit does in both directions: a hero's hit on a mob, weighed by
 * coefficients kept in the attacker's room properties, and a mob's hit on a hero, weighed by the
 * controller of the running game mode. The larger tests walk a table of cases, set the mode and
 * inputs for a row, then compare the health lost or the damage returned with a number worked out
 * by hand. Mode, settings and controllers belong to the current client, so the code runs inside
 * In, OnEach or a ContextScope. Inputs are set before the hit, and state shared between rows is
 * reset for each row.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Installed.h"
#include "engine/Json.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/DifficultData.h"
#include "src/core/data/MapDifficultSettings.h"
#include "src/core/data/MobsConfigSource.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/mobs/MobController.h"
#include "src/modes/expedition/ExpeditionController.h"
#include "src/modes/survival/SurvivalModeController.h"
#include "src/modes/timemode/TimeModeController.h"
#include "src/modes/trials/TrialsModeController.h"
#include "src/net/connection/PhotonPlayerExtensions.h"
#include "src/player/health/HealthEvents.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/progression/WorldsData.h"
#include "src/run/GameModeController.h"
#include "tests/player/CombatFixture.h"
#include "tests/support/TestWorld.h"

namespace player_tests {
namespace {

using net::PlayerProperty;
using player::MobHealth;
using player::PlayerHealth;
using player::PlayerParams;
using run::GameModeType;

// A mob of base 100, 10 per level at level 5, no armour, at 1000 hit points on both clients.
void PrepareScaledMob(MobHealth& m) {
  // Gives the formula two separate parts to weigh: 100 base health and 5 × 10 = 50 from the level.
  // With both weights at 1 they cancel out, 100 × 150 / 150, so a hit of 100 stays 100.
  auto& params = *m.GetComponent<PlayerParams>();
  params.maxHp.baseValue = 100;
  params.SetMaxHpIncrease(10);
  params.resist.baseValue = 0;
  // The increase has to be in place before the level is applied, and the base is written again
  // afterwards, so whatever the level update leaves there the split stays 100 and 50.
  m.GetMobController()->UpdateLevel(5);
  // The level's health on top of the base is the hit's own to weigh.
  params.maxHp.baseValue = 100;
  // Set last, and far above the 150 the parameters add up to, so no hit in the tables comes near
  // zero and the whole loss can be read as a difference.
  m.SetHealth(1000);
}

// Both clients work out the same hit from the attacker's replicated properties, so both must
// arrive at the same health. A client that used its own coefficients would differ on the side that
// does not own the hero.
TEST_F(CombatFixture, HeroHitOnMobScaledByTheAttackersOwnCoefficients) {
  struct Case {
    const char* name;
    GameModeType mode;
    bool training;
    PlayerProperty hp, add;
    float k, a;
    int lost;
  };
  // The columns k and a weigh the base and the level part. Rows that expect 100 set 2 and 1 as
  // well, so a coefficient applied in the wrong mode would show as 60.
  const Case cases[] = {
      // 100 × (100 + 50) / (1 × 50 + 2 × 100)
      {"adventure", GameModeType::adventure, false, PlayerProperty::MobHpCoef, PlayerProperty::MobAddHpCoef, 2, 1, 60},
      {"hard reads its own", GameModeType::hard, false, PlayerProperty::HM_MobHpCoef, PlayerProperty::HM_MobAddHpCoef, 2, 1, 60},
      {"hard ignores the plain", GameModeType::hard, false, PlayerProperty::MobHpCoef, PlayerProperty::MobAddHpCoef, 2, 1, 100},
      {"training game", GameModeType::adventure, true, PlayerProperty::MobHpCoef, PlayerProperty::MobAddHpCoef, 2, 1, 100},
      {"other mode", GameModeType::expedition, false, PlayerProperty::MobHpCoef, PlayerProperty::MobAddHpCoef, 2, 1, 100},
      // Not arrived yet: neutral, never a division by zero.
      {"coefficients 0", GameModeType::adventure, false, PlayerProperty::MobHpCoef, PlayerProperty::MobAddHpCoef, 0, 0, 100},
  };
  // Client 1 owns the hero and is the attacker, so client 0 has to look the coefficients up on a
  // remote player.
  const std::int32_t hero = SpawnHero(1, 100);
  const std::int32_t attacker = room.client(1).localActorNumber();
  for (const Case& c : cases) {
    // A fresh mob for each row keeps the level, parameters and health of the previous hit out of
    // this one.
    const std::int32_t mob = SpawnSceneObject("Mob");
    In(1, [&] {
      const realtime::RoomPlayer& local = *room.client(1).localPlayer();
      // The same player serves all rows, so the four properties are cleared first. Otherwise the
      // hard-mode values of one row would still be there when the next row expects them to be
      // missing.
      for (PlayerProperty p : {PlayerProperty::MobHpCoef, PlayerProperty::MobAddHpCoef, PlayerProperty::HM_MobHpCoef,
                               PlayerProperty::HM_MobAddHpCoef}) {
        net::PhotonPlayerExtensions::Set<float>(local, p, 0.0f);
      }
      net::PhotonPlayerExtensions::Set<float>(local, c.hp, c.k);
      net::PhotonPlayerExtensions::Set<float>(local, c.add, c.a);
    });
    // Properties travel through the room, so the hit waits until both clients read the new values.
    // Hitting earlier would measure the previous row's coefficients on the client that lags
    // behind.
    ASSERT_TRUE(room.RunUntil([&] {
      for (int i = 0; i < 2; ++i) {
        engine::ContextScope scope(room.ctx(i));
        const realtime::RoomPlayer* player = room.client(i).FindPlayer(attacker);
        for (PlayerProperty p : {PlayerProperty::MobHpCoef, PlayerProperty::MobAddHpCoef, PlayerProperty::HM_MobHpCoef,
                                 PlayerProperty::HM_MobAddHpCoef}) {
          // The two properties named by the row must hold its values and the other two must be
          // back at 0, so a clear that has not arrived yet also keeps the wait going.
          const float expected = p == c.hp ? c.k : p == c.add ? c.a : 0.0f;
          if (net::PhotonPlayerExtensions::Get<float>(player, p) != expected) return false;
        }
      }
      return true;
    })) << c.name;
    OnEach<MobHealth>(mob, [&](int i, MobHealth& m) {
      // Mode and training flag are set within each client's own context. The flag is written in
      // rows without training too, which takes back the 1 left by the training row.
      run::GameModeController::set_gameMode(c.mode);
      engine::DeviceSettings::SetInt("IsTraining", c.training ? 1 : 0);
      PrepareScaledMob(m);
      // The damager is this client's own copy of the hero, while the actor number is the same on
      // both clients and leads to the properties set above.
      m.Damage(100, attacker, &On<PlayerHealth>(i, hero)->gameObject(), engine::Vector3(0), false, true, nullptr);
      EXPECT_EQ(m.health(), 1000 - c.lost) << c.name << " on client " << i;
    });
  }
}

// Two hits in one test. The first, from a hero at 40 of 100 hit points, is raised by the missing
// share of its health, 60 / 100 = 0.6. The second exceeds what the mob has left and checks the
// amount credited.
TEST_F(CombatFixture, LowHealthPerkRaisesTheHitAndCreditIsCappedAtTheMobsHitPoints) {
  const std::int32_t hero = SpawnHero(1, 100);
  const std::int32_t mob = SpawnSceneObject("Mob");
  // Starts at a value no credit can have, so an event that is never raised fails the check instead
  // of passing for a credit of 0.
  int credited = -1;
  In(1, [&] {
    PlayerHealth& h = *On<PlayerHealth>(1, hero);
    h.SetHealth(40);
    h.GetComponent<player::PlayerPerks>()->AddPerk(player::PerkType::increase_dmg_on_low_hp, 0, true);
    MobHealth& m = *On<MobHealth>(1, mob);
    PrepareScaledMob(m);
    m.Damage(100, -1, &h.gameObject(), engine::Vector3(0), false, true, nullptr);
    // A missing value counts as 1: 100 + 0.6 × 100.
    EXPECT_EQ(m.health(), 1000 - 160);

    auto& inflicted = core::GlobalEventManager::Get().GetEvent<player::OnInflictMobDamageEvent>();
    // Subscribed after the first hit, so the 160 of that hit cannot end up in the credited value.
    inflicted.Subscribe(player::OnInflictMobDamageEvent::Handler::Bind(this, [&credited](const int& v) { credited = v; }));
    // Without the perk the second hit is a plain 100 against 30 hit points: the credit stops at 30
    // and the health stops at 0 instead of going to -70.
    h.GetComponent<player::PlayerPerks>()->RemovePerk(player::PerkType::increase_dmg_on_low_hp);
    m.SetHealth(30);
    m.Damage(100, room.client(1).localActorNumber(), &h.gameObject(), engine::Vector3(0), false, true, nullptr);
    EXPECT_EQ(credited, 30);
    EXPECT_EQ(m.health(), 0);
  });
}

// The game modes' controllers of the hero owner's client, for the damage its hero takes.
class ModeDamage : public CombatFixture {
 protected:
  // Builds what the mode tests share: a hero of client 1 with 1000 hit points, a mob, and the four
  // mode controllers on one object in client 1's context, where the hits are dealt.
  ModeDamage() {
    hero = SpawnHero(1, 1000);
    // Created outside adventure and hard mode, the mob deals its hits unscaled.
    for (int i = 0; i < 2; ++i) In(i, [] { run::GameModeController::set_gameMode(GameModeType::time); });
    mob = SpawnSceneObject("Mob");
    In(1, [&] {
      engine::GameObject& modes = engine::GameObject::Create("Modes");
      expedition = &modes.AddComponent<modes::ExpeditionController>();
      timeMode = &modes.AddComponent<modes::TimeModeController>();
      trials = &modes.AddComponent<modes::TrialsModeController>();
      survival = &modes.AddComponent<modes::SurvivalModeController>();
      // Without armour the mode's coefficient is the one factor left, so the health lost divided
      // by 100 is that coefficient.
      On<PlayerParams>(1, hero)->resist.baseValue = 0;
    });
  }
  // These ids find the hero and the mob through On on either client. The controller pointers below
  // belong to client 1's world and are used inside In(1, ...).
  std::int32_t hero = 0;
  std::int32_t mob = 0;
  modes::ExpeditionController* expedition = nullptr;
  modes::TimeModeController* timeMode = nullptr;
  modes::TrialsModeController* trials = nullptr;
  modes::SurvivalModeController* survival = nullptr;
};

// Runs one hit of 100 per row, so the expected loss is the coefficient in percent. The expedition
// boss multiplies, 2 × 1.5 = 3, where a common mob adds, and an elite loses 150 even with a mob
// coefficient of 2.
TEST_F(ModeDamage, MobHitOnHeroCarriesTheModesCoefficient) {
  struct Case {
    const char* name;
    GameModeType mode;
    mobs::MobType type;
    // Being a boss is a flag on the mob's health, apart from its type, so a mob can be both elite
    // and boss. The hard-mode row with both expects 120 and not 320: the flag goes before the
    // type.
    bool boss;
    bool byMob;
    float mobsDamageCoef;
    int lost;
  };
  const Case cases[] = {
      {"adventure", GameModeType::adventure, mobs::MobType::common, false, true, 2, 100},
      {"time", GameModeType::time, mobs::MobType::common, false, true, 2, 150},
      // m = 2: a = 2 + (1.5 - 1)
      {"expedition common", GameModeType::expedition, mobs::MobType::common, false, true, 2, 250},
      {"expedition common at 1", GameModeType::expedition, mobs::MobType::common, false, true, 1, 150},
      {"expedition elite", GameModeType::expedition, mobs::MobType::elite, false, true, 2, 150},
      {"expedition boss", GameModeType::expedition, mobs::MobType::common, true, true, 2, 300},
      {"expedition, no mob", GameModeType::expedition, mobs::MobType::common, false, false, 2, 100},
      // The shipped hard-mode coefficients: mob 1.2, boss 1.2, elite and miniboss 2 on top of the mob's.
      {"hard common", GameModeType::hard, mobs::MobType::common, false, true, 1, 120},
      {"hard elite", GameModeType::hard, mobs::MobType::elite, false, true, 1, 320},
      {"hard miniboss", GameModeType::hard, mobs::MobType::miniboss, false, true, 1, 320},
      {"hard boss of elite kind", GameModeType::hard, mobs::MobType::elite, true, true, 1, 120},
      {"hard, no mob", GameModeType::hard, mobs::MobType::elite, false, false, 1, 100},
      // Difficulty 1.5 × the room's two players; a hit with no damager keeps 1.
      {"survival", GameModeType::survival, mobs::MobType::common, false, true, 1, 300},
      {"survival, no damager", GameModeType::survival, mobs::MobType::common, false, false, 1, 100},
  };
  for (const Case& c : cases) {
    In(1, [&] {
      run::GameModeController::set_gameMode(c.mode);
      // The controllers are given their difficulty in each row whatever the mode, so a hit that
      // asked the wrong controller would show up in the rows of the other modes.
      timeMode->SetDifficult(1.5f);
      survival->SetDifficult(1.5f);
      modes::ExpeditionsDocument document;
      document.damageDifficultCoef = 1.5f;
      // The mob coefficient changes from row to row, which is why the document is built and handed
      // over again each time.
      document.expeditions.push_back({.mobsDamageCoef = c.mobsDamageCoef});
      expedition->SetDocument(document);
      mobs::MobController& mc = *On<mobs::MobController>(1, mob);
      mc.SetType(c.type);
      mc.GetComponent<MobHealth>()->SetBoss(c.boss);
      PlayerHealth& h = *On<PlayerHealth>(1, hero);
      // The same hero takes the hits of all rows, so its health is filled up first. Otherwise the
      // losses would add up and could reach zero.
      h.SetHealth(1000);
      // The actor number -1 stands in all rows; what varies is the damager object, and a null one
      // leaves the hit at 100 in the three rows that use it.
      h.Damage(100, -1, c.byMob ? &mc.gameObject() : nullptr, engine::Vector3(0), false, false, nullptr);
      EXPECT_EQ(h.health(), 1000 - c.lost) << c.name;
    });
  }
}

// Uses a bare world in place of the room fixture. The player factor then falls back to 1, giving 2
// × 1 = 2, and not to 0, which would cancel all damage.
TEST(SurvivalMobsDamage, OutsideARoomCountsOnePlayer) {
  testing_support::TestWorld world;
  engine::ContextScope scope(world.client(0));
  auto& survival = engine::GameObject::Create("Survival").AddComponent<modes::SurvivalModeController>();
  survival.SetDifficult(2);
  EXPECT_FLOAT_EQ(survival.GetMobsDamageCoef(), 2.0f);
}

// Adventure and survival hand back the default passed in, 40 or 90. Expedition takes fixed numbers
// from its document, and trials multiplies the player's estimate by the chosen map's coefficient.
TEST_F(ModeDamage, MobAndBossSkillsDealTheModesOwnDamage) {
  struct Case {
    GameModeType mode;
    int mob, boss;
  };
  const Case cases[] = {
      {GameModeType::adventure, 40, 90},
      {GameModeType::survival, 40, 90},
      {GameModeType::expedition, 30, 70},
      // 1000 × 0.25 and 1000 × 0.5 on the hard map
      {GameModeType::trials, 250, 500},
  };
  In(1, [&] {
    modes::ExpeditionsDocument document;
    document.mobDamage = 30;
    document.bossDamage = 70;
    expedition->SetDocument(document);
    engine::Json coefs = engine::Json::object();
    // Fills the six coefficients of all three difficulties with 0 before two of them are replaced,
    // so reading another difficulty or another name gives 0 instead of 250 or 500.
    for (const char* difficult : {"easy", "normal", "hard"}) {
      for (const char* name : {"MobHealthCoef", "MobAddHealthCoef", "MobDamageCoef", "MobAddDamageCoef", "BossHealthCoef", "BossDamageCoef"}) {
        coefs[std::string(difficult) + name] = "0";
      }
    }
    coefs["hardMobDamageCoef"] = "0.25";
    coefs["hardBossDamageCoef"] = "0.5";
    // ASSERT returns from the enclosing lambda, and since the checks below are in the same lambda,
    // a refused configuration ends the test before they run.
    ASSERT_TRUE(trials->SetConfig(engine::Json{{"expeditions", engine::Json::object()}, {"trials", coefs}}.dump()));
    // This 1000 is the figure the trials coefficients multiply: 1000 × 0.25 = 250 for the mob's
    // skill and 1000 × 0.5 = 500 for the boss's.
    trials->SetPlayerEstimate(1000, 0);
    trials->SelectMap(modes::MapDifficult::hard);
    for (const Case& c : cases) {
      run::GameModeController::set_gameMode(c.mode);
      EXPECT_EQ(PlayerParams::GetMobDefaultDamage(40), c.mob) << static_cast<int>(c.mode);
      EXPECT_EQ(PlayerParams::GetBossDefaulDamage(90), c.boss) << static_cast<int>(c.mode);
    }
  });
}

// Calls the coefficient step directly instead of dealing a hit. The eight settings differ, so a
// mix-up of mode, type or boss flag changes the result: 11 × 3.5 = 38.5 gives 38 for an elite, 11
// × 7.5 = 82.5 gives 82 in hard mode.
TEST_F(ModeDamage, DifficultTestCoefUsesTheCurrentWorldsCoefficientOfTheMobsKind) {
  struct Case {
    const char* name;
    GameModeType mode;
    mobs::MobType type;
    bool boss;
    bool byMob;
    int damage;
  };
  // 11 × the coefficient, truncated (every product ends in .5, so rounding would show).
  const Case cases[] = {
      {"adventure common", GameModeType::adventure, mobs::MobType::common, false, true, 27},
      {"adventure elite", GameModeType::adventure, mobs::MobType::elite, false, true, 38},
      {"adventure miniboss", GameModeType::adventure, mobs::MobType::miniboss, false, true, 49},
      {"adventure boss of elite kind", GameModeType::adventure, mobs::MobType::elite, true, true, 60},
      {"hard common", GameModeType::hard, mobs::MobType::common, false, true, 71},
      {"hard elite", GameModeType::hard, mobs::MobType::elite, false, true, 82},
      {"hard miniboss", GameModeType::hard, mobs::MobType::miniboss, false, true, 93},
      {"hard boss", GameModeType::hard, mobs::MobType::common, true, true, 104},
      {"other mode", GameModeType::survival, mobs::MobType::common, false, true, 11},
      {"not a mob", GameModeType::adventure, mobs::MobType::common, false, false, 11},
  };
  // The mobs A/B test in force for map 2 only.
  struct OneMapTest final : core::MobsConfigSource {
    // Any other map gets null, so a lookup with the wrong world number finds no coefficients. The
    // pointer leads into this object, which therefore has to outlive its use.
    const core::MapDifficultSettings* MobsConfigFor(int map) const override {
      return map == settings.mapNumber ? &settings : nullptr;
    }
    core::MapDifficultSettings settings;
  } source;
  core::MapDifficultSettings& settings = source.settings;
  settings.mapNumber = 2;
  settings.Set("mobDamageCoef", 2.5f);
  settings.Set("eliteDamageCoef", 3.5f);
  settings.Set("minibossDamageCoef", 4.5f);
  settings.Set("bossDamageCoef", 5.5f);
  settings.Set("hardMobDamageCoef", 6.5f);
  settings.Set("hardEliteDamageCoef", 7.5f);
  settings.Set("hardMinibossDamageCoef", 8.5f);
  settings.Set("hardBossDamageCoef", 9.5f);
  In(1, [&] {
    engine::Installed<core::MobsConfigSource>::Install(source);
    // Both world numbers are set to the map the settings are for, so the lookup finds them
    // whichever of the two it goes by.
    core::WorldsData::SetWorldNumber(2);
    core::WorldsData::SetCurrentWorldNumber(2);
    for (const Case& c : cases) {
      run::GameModeController::set_gameMode(c.mode);
      mobs::MobController& mc = *On<mobs::MobController>(1, mob);
      mc.SetType(c.type);
      mc.GetComponent<MobHealth>()->SetBoss(c.boss);
      const PlayerHealth& h = *On<PlayerHealth>(1, hero);
      // The row without a mob passes the hero itself as damager, so it covers an object that is
      // present but is no mob, unlike the null damager of the hit tests.
      EXPECT_EQ(h.SetDifficultTestCoef(11, c.byMob ? &mc.gameObject() : &h.gameObject()), c.damage) << c.name;
    }
  });
}

}  // namespace
}  // namespace player_tests
