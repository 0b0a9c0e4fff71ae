/*
 * Drives mobs on two clients of one run room and checks that both end up with the same health,
 * skill power, projectiles, effects, visibility and collider state. The fixture registers small
 * templates whose numbers are easy to trace, and the tests spawn from them with typed creation
 * data. Calls are mostly made on client 0, the master, and the results are read from each client's
 * own copy through the view id. A test waits with a condition when a change must arrive, and runs
 * for a fixed time when nothing is supposed to happen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/Quat.h"
#include "engine/Template.h"
#include "engine/render/MeshShape.h"
#include "engine/Value.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/DifficultData.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobs/AgroController.h"
#include "src/mobs/MobController.h"
#include "src/mobs/PoolBridge.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/progression/WorldsData.h"
#include "src/run/GameModeController.h"
#include "src/settings/GameQualityController.h"
#include "src/skills/projectiles/Projectile.h"
#include "tests/mobs/MobsNet.h"

namespace {

using run::GameModeType;

// The type of a creation data item matters as much as its value: a level is accepted as a byte but
// refused as an int, as the bad data test shows. These helpers keep the two apart where a bare
// literal would not.
engine::Value Int(std::int32_t v) { return engine::Value(v); }
engine::Value Byte(std::uint8_t v) { return engine::Value(v); }
engine::Value Stats(std::vector<std::int32_t> v) { return engine::Value(std::move(v)); }

// Two clients in one run room (client 0 the master) whose game scenes take networked objects from
// the pools. Template mobs stand at 50 health, 5 more per level.
class MobScaling : public testing_support::MobsNet {
 protected:
  void SetUp() override {
    f.GatherInRun(2);
    for (int i = 0; i < 2; ++i) {
      f.In(i, [] {
        const auto mob = [](bool boss, mobs::MobType type) {
          return [=](engine::GameObject& go) {
            auto& params = go.AddComponent<player::PlayerParams>();
            params.maxHp.baseValue = 50;
            // The template's own numbers, 50 and 5, differ from the 100 and 20 used in the stat
            // arrays, so a result tells which of the two sources was used.
            params.SetMaxHpIncrease(5);
            go.AddComponent<player::PlayerPerks>();
            go.AddComponent<engine::BoxCollider>();
            auto& controller = go.AddComponent<mobs::MobController>();
            controller.SetType(type);
            controller.SetProjectile("Bolt");
            go.AddComponent<player::MobHealth>().SetBoss(boss);
            go.AddComponent<mobs::AgroController>();
          };
        };
        auto& templates = engine::TemplateRegistry::Get();
        templates.Register("Mob", mob(false, mobs::MobType::common));
        templates.Register("Elite", mob(false, mobs::MobType::elite));
        templates.Register("Miniboss", mob(false, mobs::MobType::miniboss));
        templates.Register("Boss", mob(true, mobs::MobType::common));
        // The plain mob is built first, because the lines after it look up the MobController it
        // adds. The model is a component of the same object, so it can be found through the mob's
        // view id.
        templates.Register("FxMob", [mob](engine::GameObject& go) {
          mob(false, mobs::MobType::common)(go);
          go.GetComponent<mobs::MobController>()->SetSpawnFx("Dust");
          go.GetComponent<mobs::MobController>()->SetCastEffect("Flash");
          go.GetComponent<mobs::MobController>()->SetMobModel(&go.AddComponent<engine::MeshShape>());
        });
        for (const char* fx : {"Dust", "Flash"}) {
          // The effects do not loop, so a played one comes to an end by itself.
          templates.Register(fx, [](engine::GameObject& go) { go.AddComponent<engine::ParticleSystem>().set_loop(false); });
        }
        templates.Register("Bolt", [](engine::GameObject& go) { go.AddComponent<skills::Projectile>(); });
        templates.Register("Arrow", [](engine::GameObject& go) { go.AddComponent<skills::Projectile>(); });
        engine::GameObject::Create("RoomMobsManager").AddComponent<mobs::RoomMobsManager>();
        engine::GameObject::Create("PoolBridge").AddComponent<mobs::PoolBridge>();
        run::GameModeController::set_gameMode(GameModeType::adventure);
        core::WorldsData::SetWorldNumber(1);
      });
    }
    f.world.Step();
  }
  // Settings such as the game mode are set in each client's scene in turn, as nothing here sends
  // them from one to the other.
  void OnBoth(const std::function<void()>& call) {
    for (int i = 0; i < 2; ++i) f.In(i, call);
  }

  float MaxHp(int i, std::int32_t id) { return f.In(i, [&] { return On<player::PlayerParams>(i, id)->maxHp.GetValue(); }); }
  // The master removes the mob and the helper waits until client 1 no longer finds it by id. Its
  // ASSERT leaves just this helper on failure, not the calling test.
  void Destroy(std::int32_t id) {
    f.In(0, [&] { realtime::RealtimeClient::Get().Destroy(*On<realtime::NetworkView>(0, id)); });
    ASSERT_TRUE(f.RunUntil([&] { return Mob(1, id) == nullptr; }));
  }
};

TEST_F(MobScaling, AConfiguredMobHasOneHealthAndSkillPowerOnEveryClient) {
  // The items are the area's view id, the level and the stats, the latter as damage, damage per
  // level, health and health per level.
  const std::int32_t id = Spawn("Mob", {Int(7), Byte(3), Stats({10, 2, 100, 20})});
  // The coefficient is read from the table for the current world, so the expected skill power
  // follows the table if its numbers change.
  const float damageCoef = f.In(0, [] { return core::DifficultData::GetMobDamageCoef(core::WorldsData::GetCurrentWorldNumber()); });
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    // 100 + 3 × 20; the skill power's base 10 × damageCoef + 3 × 2
    EXPECT_FLOAT_EQ(MaxHp(i, id), 160.0f);
    EXPECT_EQ(On<player::MobHealth>(i, id)->health(), 160);
    EXPECT_FLOAT_EQ(f.In(i, [&] { return On<player::PlayerParams>(i, id)->skillPower.GetValue(); }), 10 * damageCoef + 6);
    EXPECT_EQ(f.In(i, [&] { return Mob(i, id)->currlevel(); }), 3);
    EXPECT_EQ(f.In(i, [&] { return Mob(i, id)->GetMobAreaViewID(); }), 7);
    EXPECT_EQ(f.In(i, [&] { return On<player::MobHealth>(i, id)->GetMobAreaViewID(); }), 7);
  }
}

TEST_F(MobScaling, ALevelOneMobHasTheSameHealthFreshAndFromThePool) {
  // At level 1 no increment is added, so the health is 100 and not 120, whereas level 3 in the
  // test above adds three increments. A reused copy must not carry over anything from its earlier
  // life.
  const engine::ValueArray levelOne{Int(7), Byte(1), Stats({10, 2, 100, 20})};
  const std::int32_t fresh = Spawn("Mob", levelOne);
  for (int i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(MaxHp(i, fresh), 100.0f);
  // The address is kept to compare it after the mob is gone. It is not dereferenced, so it does
  // not matter whether the object still exists.
  const engine::GameObject* first = f.In(0, [&] { return &Mob(0, fresh)->gameObject(); });
  Destroy(fresh);
  const std::int32_t reused = Spawn("Mob", levelOne);
  EXPECT_EQ(f.In(0, [&] { return &Mob(0, reused)->gameObject(); }), first) << "the copy did not come from the pool";
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    // Both clients must hold a pooled copy, while the address comparison above covers the master
    // alone.
    EXPECT_TRUE(f.In(i, [&] { return core::PoolsManager::Owns(Mob(i, reused)->gameObject()); }));
    EXPECT_FLOAT_EQ(MaxHp(i, reused), 100.0f);
  }
}

TEST_F(MobScaling, ModeAndKindCoefficients) {
  // The expected values are built from the table's coefficients and not from literals, so tuning
  // the table does not break the cases.
  const core::DifficultData d = f.In(0, [] { return core::DifficultData::Get(); });
  struct Case {
    const char* what;
    GameModeType mode;
    int unlockedWorld;
    const char* mob;
    engine::ValueArray data;
    float max;
  };
  // The template's 50 is the share of the first hero, and each of the two others adds bossHpCoef ×
  // 50. With a coefficient of 0.5 that would be 50 + 2 × 25 = 100. The boss cases carry the hero
  // count as a byte in the fourth item, and a count of 1 leaves the 50 as it is.
  const float heroes3 = 50 + 2 * d.bossHpCoef * 50;
  // An elite gets half its coefficient while the world number is 0. The hard elite is multiplied
  // twice and then cut to a whole number: with coefficients of 2 for hard and 3 for elite, 100
  // becomes 200 and then (2 + 3) × 200 = 1000.
  const std::vector<Case> cases{
      {"common adventure", GameModeType::adventure, 1, "Mob", {Int(1), Byte(1), Stats({1, 0, 100, 20})}, 100},
      {"elite, first world", GameModeType::adventure, 0, "Elite", {Int(1), Byte(1), Stats({1, 0, 100, 20})}, 100 * (d.eliteMobHpCoef / 2)},
      {"elite, later world", GameModeType::adventure, 1, "Elite", {Int(1), Byte(1), Stats({1, 0, 100, 20})}, 100 * d.eliteMobHpCoef},
      {"miniboss", GameModeType::adventure, 0, "Miniboss", {Int(1), Byte(1), Stats({1, 0, 100, 20})}, 100 * d.minibossHpCoef},
      // The configuration meets the hard coefficient, then the table's (hard + elite) on top.
      {"hard elite", GameModeType::hard, 1, "Elite", {Int(1), Byte(1), Stats({1, 0, 100, 20})},
       static_cast<float>(static_cast<int>((d.hardModMobHpCoef + d.eliteMobHpCoef) * (d.hardModMobHpCoef * 100)))},
      {"boss with 3 heroes", GameModeType::adventure, 1, "Boss", {Int(1), Byte(1), Int(2), Byte(3)}, heroes3},
      {"boss alone", GameModeType::adventure, 1, "Boss", {Int(1), Byte(1), Int(2), Byte(1)}, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Mode and world go to both clients before the spawn, because the maximum is worked out from
    // them and is compared on each client.
    OnBoth([&] {
      run::GameModeController::set_gameMode(c.mode);
      core::WorldsData::SetWorldNumber(c.unlockedWorld);
    });
    const std::int32_t id = Spawn(c.mob, c.data);
    for (int i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(MaxHp(i, id), c.max) << "client " << i;
  }
}

TEST_F(MobScaling, BadCreationDataIsLoggedAndLeavesTheTemplateValues) {
  // In turn: a float where the area id belongs, data that stops after the area id, and an int
  // where the level byte belongs. The whole configuration is then dropped, not just the bad item,
  // so the mob stays at 50 health and level 1.
  const std::vector<engine::ValueArray> cases{
      {engine::Value(1.5f), Byte(3), Stats({10, 2, 100, 20})},
      {Int(7)},
      {Int(7), Int(3), Stats({10, 2, 100, 20})},
  };
  for (const engine::ValueArray& data : cases) {
    const std::int32_t id = Spawn("Mob", data);
    for (int i = 0; i < 2; ++i) {
      EXPECT_FLOAT_EQ(MaxHp(i, id), 50.0f);
      EXPECT_EQ(f.In(i, [&] { return Mob(i, id)->currlevel(); }), 1);
    }
  }
}

TEST_F(MobScaling, AVolleyTakesConsecutiveIdsAndFliesTheSameOnEveryClient) {
  const std::int32_t id = Spawn("Mob");
  f.In(0, [&] {
    // The counter holds the last id used and moves on before each shot, so starting from 10 the
    // three shots get 11, 12 and 13 and the counter ends at 13.
    Mob(0, id)->SetProjectileID(10);
    const core::CastProjectileData shot{5, engine::Quaternion(1, 0, 0, 0), 0, false, "", 0, false};
    core::CastProjectileData arrow = shot;
    // Only the last entry names a projectile; the other two leave the name empty. All three are
    // later found as Arrow objects, which shows that one template serves the whole volley.
    arrow.projGo = "Arrow";
    const std::vector<core::CastProjectileData> volley{shot, shot, arrow};
    Mob(0, id)->CastProjectiles(volley);
  });
  EXPECT_EQ(f.In(0, [&] { return Mob(0, id)->GetProjectileID(); }), 13);
  const auto flying = [&](int i) {
    return f.In(i, [] {
      std::vector<std::int32_t> ids;
      for (const skills::Projectile* p : engine::FindObjectsOfType<skills::Projectile>()) {
        // the last entry's template carries the whole volley
        if (p->isRunning() && p->gameObject().name() == "Arrow") ids.push_back(p->ID());
      }
      // Sorted because the order in which the scene returns its objects is not part of what is
      // tested.
      std::sort(ids.begin(), ids.end());
      return ids;
    });
  };
  ASSERT_TRUE(f.RunUntil([&] { return flying(1).size() == 3; }));
  for (int i = 0; i < 2; ++i) EXPECT_EQ(flying(i), (std::vector<std::int32_t>{11, 12, 13})) << "client " << i;

  // Not the master: nothing is cast; its counter stands on the highest id it launched, for the day
  // it becomes master.
  f.In(1, [&] {
    const std::vector<core::CastProjectileData> volley{{5, engine::Quaternion(1, 0, 0, 0), 0, false, "", 0, false}};
    Mob(1, id)->CastProjectiles(volley);
  });
  EXPECT_EQ(f.In(1, [&] { return Mob(1, id)->GetProjectileID(); }), 13);
}

// The effects of one name shown on a client: where each stands and how it is turned.
std::vector<std::pair<engine::Vector3, engine::Quaternion>> Shown(const std::string& name) {
  std::vector<std::pair<engine::Vector3, engine::Quaternion>> shown;
  for (const engine::ParticleSystem* fx : engine::FindObjectsOfType<engine::ParticleSystem>()) {
    if (fx->gameObject().name() == name) shown.emplace_back(fx->transform().position(), fx->transform().rotation());
  }
  return shown;
}

// A quaternion and its negative describe the same rotation, so the sign of the dot product is
// dropped. The limit of 0.9999 lets the two differ by about 1.6 degrees, as the angle is 2 ×
// acos(0.9999).
bool SameTurn(engine::Quaternion a, engine::Quaternion b) { return std::abs(glm::dot(a, b)) > 0.9999f; }

TEST_F(MobScaling, AMobAppearsInDustAndCastsWithAFlashOnEveryClientUnlessTheQualityTurnsThemOff) {
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on ? "effects on" : "effects off");
    // The settings have to be in place before the spawn, since the dust belongs to the mob's
    // appearance.
    OnBoth([on] {
      settings::GameQualitySettings quality;
      quality.isSpawnFxsOn = on;
      quality.isCastFxsOn = on;
      settings::GameQualityController::SetSettings(quality);
    });
    const std::int32_t id = Spawn("FxMob");
    f.In(0, [&] { Mob(0, id)->CastProjectile(5, engine::Quat::Euler(0, 90, 0), 0, "", 0, false, 0); });
    // The projectile is awaited and not the flash, because in the second pass no flash will come.
    // Once the shot is there, the absence of effects means they were left out and not that they
    // are late.
    ASSERT_TRUE(f.RunUntil([&] { return f.In(1, [] { return engine::FindObjectsOfType<skills::Projectile>().size(); }) > 0; }));
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(i);
      const auto dust = f.In(i, [] { return Shown("Dust"); });
      const auto flash = f.In(i, [] { return Shown("Flash"); });
      ASSERT_EQ(dust.size(), on ? 1u : 0u);
      ASSERT_EQ(flash.size(), on ? 1u : 0u);
      if (!on) continue;
      // At the mob's feet, turned up from the floor; at its fire point, turned like the shot.
      EXPECT_NEAR(glm::distance(dust[0].first, engine::Vector3(0)), 0.0f, 1e-4f);
      EXPECT_TRUE(SameTurn(dust[0].second, engine::Quat::Euler(-90, 0, 0)));
      EXPECT_NEAR(glm::distance(flash[0].first, engine::Vector3(0, 1.5f, 0)), 0.0f, 1e-4f);
      EXPECT_TRUE(SameTurn(flash[0].second, engine::Quat::Euler(0, 90, 0)));
    }
    // Both go back to their pools after 3 s.
    f.world.RunFor(3.2);
    for (int i = 0; i < 2; ++i) {
      EXPECT_TRUE(f.In(i, [] { return Shown("Dust").empty() && Shown("Flash").empty(); })) << i;
    }
    Destroy(id);
  }
  // Default settings are put back, so the switched-off effects of the second pass do not outlast
  // the test.
  OnBoth([] { settings::GameQualityController::SetSettings({}); });
}

TEST_F(MobScaling, AMobsModelShowsHalfASecondAfterItComesOnEveryClientAndIsHiddenInThePool) {
  const auto shown = [&](int i, std::int32_t id) { return f.In(i, [&] { return On<engine::MeshShape>(i, id)->enabled(); }); };
  const std::int32_t id = Spawn("FxMob");
  for (int i = 0; i < 2; ++i) {
    // Hidden from the first moment on both clients, with isAppearing telling that the mob is still
    // on its way in.
    EXPECT_FALSE(shown(i, id)) << i;
    EXPECT_TRUE(f.In(i, [&] { return Mob(i, id)->isAppearing(); })) << i;
  }
  f.world.RunFor(0.3);
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(shown(i, id)) << i << ": still in its dust";
  // The two runs add up to 0.6 s, just past the half second, while the check after 0.3 s lies well
  // before it.
  f.world.RunFor(0.3);
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(shown(i, id)) << i;
    EXPECT_FALSE(f.In(i, [&] { return Mob(i, id)->isAppearing(); })) << i;
  }
  // The model is fetched while the mob is still there, because after Destroy its view id leads
  // nowhere. The pointer stays usable since the object goes back to the pool and is not freed.
  const engine::MeshShape* model = On<engine::MeshShape>(0, id);
  Destroy(id);
  EXPECT_FALSE(f.In(0, [&] { return model->enabled(); })) << "the pooled copy keeps its model hidden";

  // A boss hidden while it appears stays hidden until it is shown.
  const std::int32_t hidden = Spawn("FxMob");
  f.In(0, [&] { Mob(0, hidden)->SetBossVisibility(false); });
  // At 0.7 s the appearance is over, so a model that is still hidden shows that the end of the
  // appearance did not override the hiding.
  f.world.RunFor(0.7);
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(shown(i, hidden)) << i;
  f.In(0, [&] { Mob(0, hidden)->SetBossVisibility(true); });
  ASSERT_TRUE(f.RunUntil([&] { return shown(1, hidden); }));
  EXPECT_TRUE(shown(0, hidden));
}

TEST_F(MobScaling, AMalformedVolleyEntryIsDroppedAndTheRestFly) {
  const std::int32_t id = Spawn("Mob");
  const engine::ValueArray good{Int(5), 0.0f, engine::Quaternion(1, 0, 0, 0), 0.0f, false, Int(4)};
  // The second entry is complete and has the right types, but one float is NaN, so checking types
  // and length alone would let it through.
  const engine::ValueArray nan{Int(5), std::nanf(""), engine::Quaternion(1, 0, 0, 0), 0.0f, false, Int(5)};
  const engine::ValueArray shortEntry{Int(5), 0.0f};
  // The receiving method is called directly on client 1, so nothing is sent and the result is seen
  // in that scene alone. Of the four entries, the NaN one, the short one and the one that is no
  // array are skipped one by one, which leaves one projectile running.
  f.In(1, [&] { Mob(1, id)->MobCastProjectiles("Bolt", {good, nan, shortEntry, Int(3)}); });
  f.In(1, [] {
    int running = 0;
    for (const skills::Projectile* p : engine::FindObjectsOfType<skills::Projectile>()) running += p->isRunning() ? 1 : 0;
    EXPECT_EQ(running, 1);
  });
}

TEST_F(MobScaling, StartRotationTurnsTheMobFromOneSecondForItsDuration) {
  const std::int32_t id = Spawn("Mob");
  const auto yaw = [&](int i) {
    return f.In(i, [&] { return engine::Quat::EulerAngles(Mob(i, id)->transform().rotation()).y; });
  };
  f.In(0, [&] { Mob(0, id)->StartRotate(30, 2); });
  // The turn covers 1 s to 3 s after the call. The checks fall at 0.9 s (not begun), 1.9 s
  // (turning), 3.2 s (finished) and 4.2 s (unchanged since).
  f.world.RunFor(0.9);
  for (int i = 0; i < 2; ++i) EXPECT_NEAR(yaw(i), 0.0f, 0.01f) << "client " << i;
  f.world.RunFor(1.0);
  const float turning = yaw(0);
  EXPECT_GT(turning, 1.0f);
  f.world.RunFor(1.3);
  const float done = yaw(0);
  EXPECT_GT(done, turning);
  f.world.RunFor(1.0);
  EXPECT_FLOAT_EQ(yaw(0), done) << "still turning after the duration";
  // Client 1 follows the master's rotation over the network, hence the wider tolerance of two
  // degrees.
  EXPECT_NEAR(yaw(1), done, 2.0f);
}

TEST_F(MobScaling, ANewMasterTakesTheAgentAndTheTree) {
  const std::int32_t id = Spawn("Mob");
  f.In(0, [] { realtime::RealtimeClient::Get().SetMasterClient(realtime::RealtimeClient::Get().players()[1].actorNumber); });
  ASSERT_TRUE(f.RunUntil([&] { return f.In(1, [] { return realtime::RealtimeClient::Get().isMasterClient(); }); }));
  // One more step after the role has changed gives the mobs on both clients the chance to react to
  // it.
  f.world.Step();
  EXPECT_TRUE(f.In(1, [&] { return Mob(1, id)->IsNavMeshEnabled(); }));
  EXPECT_TRUE(f.In(1, [&] { return Mob(1, id)->IsSpawned(); }));
  // The former master must give the agent up, or both clients would steer the same mob.
  EXPECT_FALSE(f.In(0, [&] { return Mob(0, id)->IsNavMeshEnabled(); }));
}

TEST_F(MobScaling, AHiddenBossCannotBeHitAndShowsAgain) {
  const std::int32_t id = Spawn("Boss", {Int(1), Byte(1), Int(2), Byte(1)});
  // Hiding a boss switches its collider off entirely, unlike EnableCollider further down, which
  // turns it into a trigger.
  const auto hittable = [&](int i) { return f.In(i, [&] { return On<engine::BoxCollider>(i, id)->enabled(); }); };
  const auto bar = [&](int i) { return f.In(i, [&] { return On<player::MobHealth>(i, id)->isHpBarShown(); }); };
  f.In(0, [&] { Mob(0, id)->SetBossVisibility(false); });
  ASSERT_TRUE(f.RunUntil([&] { return !hittable(1); }));
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(bar(i));
  f.In(0, [&] { Mob(0, id)->SetBossVisibility(true); });
  ASSERT_TRUE(f.RunUntil([&] { return hittable(1); }));
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(bar(i) && hittable(i));
}

TEST_F(MobScaling, ACombatLockAndLeavingCombatClearAggro) {
  const std::int32_t id = Spawn("Mob");
  f.In(0, [&] {
    mobs::MobController& mob = *Mob(0, id);
    engine::GameObject& hero = engine::GameObject::Create("Hero");
    hero.set_tag("Player");
    mob.CantSetInCombat(true);
    // While the lock is on, entering combat is ignored; once it is lifted, the same call is made
    // again ahead of the aggro steps.
    mob.SetIsInCombat(true);
    EXPECT_FALSE(mob.IsInCombat());
    mob.CantSetInCombat(false);
    mob.SetIsInCombat(true);
    mobs::AgroController& agro = *mob.GetComponent<mobs::AgroController>();
    agro.AddAgro(&hero, 30);
    // The lock blocks entering combat but not the clearing: after both calls the 30 points held
    // against the hero are gone.
    mob.CantSetInCombat(true);
    mob.SetIsInCombat(false);
    EXPECT_EQ(agro.GetAgro(&hero), 0);
    // The value that stands for no projectile is not stored as an id, and the counter reads 0
    // afterwards.
    mob.SetProjectileID(mobs::MobController::kNoProjectileId);
    EXPECT_EQ(mob.GetProjectileID(), 0);
  });
}

TEST_F(MobScaling, AStrikeLandsOnEveryClientUnlessTheStrikerIsDead) {
  const std::int32_t striker = Spawn("Mob");
  const std::int32_t struck = Spawn("Mob");
  f.In(0, [&] { Mob(0, striker)->Attack(*On<player::MobHealth>(0, struck), 20); });
  // The template's 50 health less the strike of 20 leaves 30.
  ASSERT_TRUE(f.RunUntil([&] { return On<player::MobHealth>(1, struck)->health() == 30; }));
  EXPECT_EQ(On<player::MobHealth>(0, struck)->health(), 30);
  f.In(0, [&] { On<player::MobHealth>(0, striker)->KillMob(engine::Vector3(0)); });
  // Client 1 must know of the death before the second strike, so that both clients are tested with
  // a dead striker.
  ASSERT_TRUE(f.RunUntil([&] { return On<player::MobHealth>(1, striker)->isDead(); }));
  f.In(0, [&] { Mob(0, striker)->Attack(*On<player::MobHealth>(0, struck), 20); });
  // No condition can be awaited for a strike that should do nothing, so the world runs on for a
  // time in which it would have landed.
  f.world.RunFor(0.5);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(On<player::MobHealth>(i, struck)->health(), 30) << "client " << i;
}

TEST_F(MobScaling, ColliderAndHealthCallsChangeEveryClient) {
  const std::int32_t id = Spawn("Mob");
  f.In(0, [&] {
    Mob(0, id)->EnableCollider(false);
    Mob(0, id)->AddMaxHpMultCoef(0.5f);
    // The coefficient 0.5 raises 50 to 75. The NaN after it must be ignored, since adding it would
    // turn the maximum into NaN for good.
    Mob(0, id)->AddMaxHpMultCoef(std::nanf(""));
  });
  ASSERT_TRUE(f.RunUntil([&] { return f.In(1, [&] { return On<engine::BoxCollider>(1, id)->isTrigger(); }); }));
  for (int i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(MaxHp(i, id), 75.0f) << "client " << i;
  f.In(0, [&] { Mob(0, id)->EnableCollider(true); });
  ASSERT_TRUE(f.RunUntil([&] { return !f.In(1, [&] { return On<engine::BoxCollider>(1, id)->isTrigger(); }); }));
}

}  // namespace
