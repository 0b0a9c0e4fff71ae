/*
 * Tests the Monk's two kill-triggered perks, from the roll on a kill, through the sphere it drops,
 * to the strikes or the wave that picking up the sphere sets off. The double hears a kill first
 * and hands an own kill it cannot use on to the qi strike, which listens for itself only when the
 * double is missing. The fixture makes the rolls certain and the damage small, so hits can be
 * counted from lost hit points on both clients. At the end a bot's double is tested, which strikes
 * without a sphere and only on the master's decision.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/effects/ParticleSystem.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/bots/Bot.h"
#include "src/perks/HeroPerkBotMonkAstralDouble.h"
#include "src/perks/HeroPerkConfigMonkAstralDouble.h"
#include "src/perks/HeroPerks.h"
#include "src/perks/HeroPerkConfigMonkQiStrike.h"
#include "src/perks/HeroPerkMonkAstralDouble.h"
#include "src/perks/HeroPerkMonkQiStrike.h"
#include "src/perks/HeroPerkSkillSphere.h"
#include "src/perks/HeroStartPerksMap.h"
#include "src/perks/MonkDouble.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/Shield.h"
#include "src/player/hero/Experience.h"
#include "src/player/stats/PlayerParams.h"
#include "src/settings/GameQualityController.h"
#include "src/settings/GameQualitySettings.h"
#include "tests/perks/PerkHeroFixture.h"
#include "tests/perks/RecordingMobHealth.h"

namespace perks_tests {
namespace {

using perks::HeroPerkMonkAstralDouble;
using perks::HeroPerkMonkQiStrike;
using perks::HeroPerkSkillSphere;

// The Monk in training (both perks) with the shipped perks made certain and cheap to count.
TEST(MonkPerkLevels, EachLevelAddsTheStepsBelowItAndTheLastPastTheList) {
  perks::HeroPerkConfigMonkAstralDouble strike;
  strike.baseDamage = 100;
  strike.addDamages = {10, 20};
  struct Case {
    int level;
    int full;
    int next;
  };
  // Level 2 has 100 + 10 + 20 = 130. Level 3 is past the two listed steps and adds the last one
  // again, giving 150. The next damage is always the gap to the following level: 100 + 10 = 110,
  // then 110 + 20 = 130.
  for (const Case& c : {Case{0, 100, 10}, Case{1, 110, 20}, Case{2, 130, 20}, Case{3, 150, 20}}) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(strike.GetFullDamage(c.level), c.full);
    EXPECT_EQ(strike.GetNextDamage(c.level), c.next);
  }
}

class MonkPerks : public PerkHeroFixture {
 protected:
  void SetUp() override {
    CreateHero("tkMonk", true);
    for (int client : {0, 1}) {
      In(client, [&] {
        const auto& map = perks::HeroStartPerksMap::Get();
        // The configured values are copied and changed in the copy, so the map itself keeps its
        // own. Each client gets its copy from the map in its own context.
        doubles[client] = *dynamic_cast<const perks::HeroPerkConfigMonkAstralDouble*>(map.Find("MonkAstralDouble"));
        doubles[client].baseDamage = 10;
        // A chance of 1 makes each permitted roll succeed, so a sphere that fails to appear points
        // to a rule and not to bad luck.
        doubles[client].chance = 1.0f;
        qis[client] = *dynamic_cast<const perks::HeroPerkConfigMonkQiStrike*>(map.Find("MonkQiStrike"));
        qis[client].baseDamage = 7;
        qis[client].baseShield = 60;
        qis[client].chance = 1.0f;
        // Both perks must exist before SetConfig is called through their pointers.
        ASSERT_NE(Double(client), nullptr);
        ASSERT_NE(Qi(client), nullptr);
        Double(client)->SetConfig(doubles[client]);
        Qi(client)->SetConfig(qis[client]);
      });
    }
  }
  HeroPerkMonkAstralDouble* Double(int client) { return On<HeroPerkMonkAstralDouble>(client); }
  HeroPerkMonkQiStrike* Qi(int client) { return On<HeroPerkMonkQiStrike>(client); }
  engine::Vector3 HeroAt() {
    return In(0, [&] { return Hero(0).transform().position(); });
  }
  // Offsets are relative to the Monk, so the positions in the test tables can be read as distances
  // from him.
  std::int32_t MobAt(engine::Vector3 offset) { return SpawnMob(HeroAt() + offset, "PerkTestMobBody"); }
  // The test mobs start with 1000 hit points, and losses add up over the whole test.
  int Lost(int client, std::int32_t mob) { return 1000 - MobHealthOn(client, mob); }
  player::MobHealth& Mob(int client, std::int32_t id) {
    return *room.client(client).FindView(id)->GetComponent<player::MobHealth>();
  }
  // Hands the kill straight to the double's handler on the owning client. The mob is not harmed by
  // it, so one mob can serve for several kills.
  void KillBy(std::int32_t mob, std::int32_t killer) {
    In(0, [&] { Double(0)->OnMobDie(&Mob(0, mob), killer); });
  }

  // Kept in the fixture and not in SetUp, so the configs stay valid through the test body whether
  // or not SetConfig copies them.
  perks::HeroPerkConfigMonkAstralDouble doubles[2];
  perks::HeroPerkConfigMonkQiStrike qis[2];
};

TEST_F(MonkPerks, TheDoubleLeapsFromTheNearestMobToMobsNearTheLastOneAndVanishesAfterFiveStrikes) {
  struct Case {
    const char* what;
    std::vector<engine::Vector3> mobs;
    std::vector<int> strikes;  // per mob
  };
  // Reach is measured from the mob struck last. In the first case the third mob stands 27 from the
  // Monk but 32 from the first, so the double alternates between the other two: A, B, A, B, A
  // gives 3 and 2. In the second the other mob is 26 from the Monk but 32 from the struck one, so
  // all five strikes stay on one. In the third nothing is near enough to start.
  const Case cases[] = {
      // A is nearest to the Monk; B is 10 from A; F is 32 from the Monk and 27 from A.
      {"two in reach of each other", {{5, 0, 0}, {5, 0, 10}, {-27, 0, 0}}, {3, 2, 0}},
      {"one mob: struck again", {{6, 0, 0}, {-26, 0, 0}}, {5, 0}},
      {"nothing within 30: the sphere is spent", {{31, 0, 0}}, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::int32_t> ids;
    for (const engine::Vector3& at : c.mobs) ids.push_back(MobAt(at));
    // Calls the pick-up handler directly, which leaves out the kill, the cooldown and the sphere's
    // delay.
    In(0, [&] { Double(0)->OnSpherePickUp(); });
    Wait(0.2);
    const bool struck = c.strikes[0] > 0;
    for (int client : {0, 1}) {
      EXPECT_EQ(In(client, [&] { return Double(client)->monkDouble() != nullptr; }), struck) << client;
    }
    if (struck) {
      // Both clients put the double on the seeded side of the first mob.
      const engine::Vector3 first = In(0, [&] { return Mob(0, ids[0]).transform().position(); });
      // The side follows from the mob's view id, which both clients know, so each can work it out
      // alone and place the double at the same spot.
      const float side = static_cast<float>(HeroPerkMonkAstralDouble::SideOf(ids[0]));
      for (int client : {0, 1}) {
        In(client, [&] {
          const engine::Vector3 at = Double(client)->monkDouble()->transform().position();
          // The test mob's capsule has radius 0.5: the double stands 1.5 beside it.
          EXPECT_NEAR(at.x, first.x + side * 1.5f, 1e-3f) << client;
          EXPECT_NEAR(at.z, first.z, 1e-3f) << client;
        });
      }
      EXPECT_EQ(Lost(0, ids[0]), 10) << "one strike in the first 0.4 s";
    }
    // Five strikes 0.4 s apart end about 1.6 s after the first, so by now the double must be gone
    // and its count back at 0.
    Wait(2.0);
    for (std::size_t i = 0; i < ids.size(); ++i) {
      for (int client : {0, 1}) EXPECT_EQ(Lost(client, ids[i]), c.strikes[i] * 10) << "mob " << i << " on " << client;
    }
    for (int client : {0, 1}) {
      EXPECT_EQ(In(client, [&] { return Double(client)->monkDouble(); }), nullptr) << client;
      EXPECT_EQ(In(client, [&] { return Double(client)->hitsCount(); }), 0) << client;
    }
    // The mobs are removed before the next case, whose search for the nearest one would otherwise
    // find them; the Wait lets the removal reach client 1.
    In(0, [&] {
      for (std::int32_t id : ids) realtime::RealtimeClient::Get().Destroy(*room.client(0).FindView(id));
    });
    Wait(0.2);
  }
}

TEST_F(MonkPerks, StrikesFollowEachOtherFourTenthsOfASecondApart) {
  const std::int32_t mob = MobAt({4, 0, 0});
  In(0, [&] { Double(0)->OnSpherePickUp(); });
  std::vector<int> seen;
  for (int i = 0; i < 5; ++i) {
    // The first look comes at 0.2 s and the others 0.4 s apart, so each falls halfway between two
    // strikes: 0.6 s lies between the strikes at about 0.4 and 0.8.
    Wait(i == 0 ? 0.2 : 0.4);
    seen.push_back(Lost(0, mob) / 10);
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(MonkPerks, UnderHighEffectsTheSpheresPickUpEffectsGoBackToTheirPool) {
  MobAt({4, 0, 0});
  In(0, [&] {
    // The quality is raised before the pick-ups, since it must be in force when the effects are
    // started.
    settings::GameQualitySettings high = settings::GameQualityController::settings();
    high.fxQuality = settings::OtherFxQuality::highQuality;
    settings::GameQualityController::SetSettings(high);
    Double(0)->OnSpherePickUp();
    Qi(0)->OnSpherePickUp();
  });
  // Counts by name prefix among the particle systems found on client 0. An effect handed back to
  // its pool has to drop out of this count.
  const auto shown = [&] {
    return In(0, [] {
      int count = 0;
      for (const engine::ParticleSystem* fx : engine::FindObjectsOfType<engine::ParticleSystem>()) {
        if (fx->gameObject().name().starts_with("MonkSpherePickupFx")) ++count;
      }
      return count;
    });
  };
  Wait(0.5);
  EXPECT_EQ(shown(), 2) << "one for each sphere";
  Wait(3.0);
  EXPECT_EQ(shown(), 0);
}

TEST_F(MonkPerks, TheSideIsSeededByTheViewIdAndIsTheMinusSideForAboutAQuarter) {
  int minus = 0;
  for (std::int32_t id = 1; id <= 2000; ++id) {
    const int side = HeroPerkMonkAstralDouble::SideOf(id);
    ASSERT_TRUE(side == -1 || side == 1);
    ASSERT_EQ(side, HeroPerkMonkAstralDouble::SideOf(id)) << "the same id, the same side";
    if (side == -1) ++minus;
  }
  // A quarter of 2000 is 500. The margin of 100 on either side is about five standard deviations,
  // and as the side depends on the id alone the count does not vary between runs.
  EXPECT_GT(minus, 400);
  EXPECT_LT(minus, 600);
}

TEST_F(MonkPerks, OwnKillsDropTheSphereOthersKillsDoNothingAndARollWhileStrikingDoesNothing) {
  const std::int32_t mob = MobAt({4, 0, 0});
  // The cooldown counts from the game's start.
  Wait(10.0);
  const std::int32_t other = mob;  // any view id but the Monk's
  // Another's kill is tried first, once the cooldown is over, so the missing sphere can only be
  // due to the killer.
  KillBy(mob, other);
  EXPECT_EQ(In(0, [&] { return Double(0)->sphere(); }), nullptr) << "another's kill after the cooldown";
  EXPECT_EQ(In(0, [&] { return Qi(0)->sphere(); }), nullptr) << "not even the qi strike";
  KillBy(mob, heroId);
  ASSERT_NE(In(0, [&] { return Double(0)->sphere(); }), nullptr);
  // The double used this kill for its own sphere, so the qi strike was not asked.
  EXPECT_EQ(In(0, [&] { return Qi(0)->sphere(); }), nullptr);
  // A second own kill while the double cools down goes on to the qi strike.
  KillBy(mob, heroId);
  EXPECT_NE(In(0, [&] { return Qi(0)->sphere(); }), nullptr);
  // The sphere only opens after a second; the Monk stands on it.
  Wait(1.2);
  EXPECT_EQ(In(0, [&] { return Double(0)->sphere(); }), nullptr) << "taken";
  EXPECT_NE(In(0, [&] { return Double(0)->monkDouble(); }), nullptr) << "the summon";
  // Lets the first double finish its strikes and the cooldown run out, so that the next kill is
  // held back only by the double at work.
  Wait(10.0);
  // The first double has already struck this mob, so its damage is subtracted further down.
  const int before = Lost(0, mob);
  In(0, [&] { Double(0)->OnSpherePickUp(); });
  Wait(0.1);
  ASSERT_NE(In(0, [&] { return Double(0)->monkDouble(); }), nullptr);
  KillBy(mob, heroId);
  EXPECT_EQ(In(0, [&] { return Double(0)->sphere(); }), nullptr) << "a lucky roll while the double strikes";
  Wait(2.0);
  // Exactly five strikes of 10: the kill in between neither restarted the count nor brought a
  // second double.
  EXPECT_EQ(Lost(0, mob) - before, 50);
  // A despawn without a double only resets the count.
  In(0, [&] {
    Double(0)->DespawnMonkDouble();
    EXPECT_EQ(Double(0)->monkDouble(), nullptr);
    EXPECT_EQ(Double(0)->hitsCount(), 0);
  });
}

TEST_F(MonkPerks, TheSphereIsTakenOnlyByItsOwnerWithinThreeUnitsAfterASecondAndVanishesUntaken) {
  struct Case {
    const char* what;
    float distance;     // of the sphere from the Monk
    float lifeTime;     // seconds to its destroyTime
    double firstLook;   // seconds after the drop
    bool takenByThen;
    bool takenAtLast;   // after 3 s
  };
  // The reach of 3 lies between the tested 2.9 and 3.5, and the one-second delay between the looks
  // at 0.6 and 1.2 s. In the last case the sphere's 0.5 s of life end before its delay does, so it
  // can never be taken.
  const Case cases[] = {
      {"beside the Monk: still in its delay", 2.0f, 10.0f, 0.6, false, true},
      {"beside the Monk after the delay", 2.9f, 10.0f, 1.2, true, true},
      {"out of reach", 3.5f, 10.0f, 1.2, false, false},
      {"gone during its delay, unpicked", 1.0f, 0.5f, 0.8, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int taken = 0;
    engine::GameObject* sphere = In(0, [&] {
      engine::GameObject* go = core::PoolsManager::Inst("MonkDoubleSphere", HeroAt() + engine::Vector3(c.distance, 0, 0),
                                                        engine::Quaternion(1, 0, 0, 0));
      // Run expects the end as a point in game time, not as a duration, so the lifetime is added
      // to the current time.
      go->GetComponent<HeroPerkSkillSphere>()->Run(Hero(0), engine::Time::time() + c.lifeTime, [&] { ++taken; });
      return go;
    });
    Wait(c.firstLook);
    EXPECT_EQ(taken, c.takenByThen ? 1 : 0);
    Wait(3.0 - c.firstLook);
    EXPECT_EQ(taken, c.takenAtLast ? 1 : 0) << "once at most";
    // Still there only if nobody took it and its life is longer than the 3 s that have passed,
    // which holds for the out-of-reach case alone.
    EXPECT_EQ(In(0, [&] { return sphere->activeSelf(); }), !c.takenAtLast && c.lifeTime > 3.0f);
    In(0, [&] {
      // Despawned before the iteration ends, because the callback refers to this round's taken
      // counter.
      if (sphere->activeSelf()) core::PoolsManager::Despawn(sphere);
    });
  }
  // A mob standing on the sphere does not take it for the Monk.
  int taken = 0;
  // At 8 units the sphere is out of the Monk's reach, so only the mob could set it off; the 2 s
  // wait is well past the opening delay.
  const std::int32_t mob = MobAt({8, 0, 0});
  engine::GameObject* onMob = In(0, [&] {
    engine::GameObject* go = core::PoolsManager::Inst("MonkDoubleSphere", Mob(0, mob).transform().position(), engine::Quaternion(1, 0, 0, 0));
    go->GetComponent<HeroPerkSkillSphere>()->Run(Hero(0), engine::Time::time() + 5.0f, [&] { ++taken; });
    return go;
  });
  Wait(2.0);
  EXPECT_EQ(taken, 0);
  In(0, [&] { core::PoolsManager::Despawn(onMob); });
}

TEST_F(MonkPerks, TheQiStrikeStartsOnlyOnOwnKillsOfMobsAtMostTwoLevelsBelow) {
  const std::int32_t mob = MobAt({20, 0, 0});  // level 1
  Wait(10.0);
  struct Case {
    const char* what;
    int heroLevel;
    bool ownKill;
    bool drops;
  };
  // The mob is level 1, so hero levels 4 and 3 make it 3 and 2 levels lower. The case that drops a
  // sphere must stay last: the sphere remains, and a later case would still find it.
  const Case cases[] = {
      {"3 levels below", 4, true, false},
      {"another's kill", 3, false, false},
      {"2 levels below", 3, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    In(0, [&] {
      Hero(0).GetComponent<player::Experience>()->SetLevel(c.heroLevel);
      // Asks the qi strike directly, so the double cannot use up the kill first.
      Qi(0)->TryUse(&Mob(0, mob), c.ownKill ? heroId : mob);
      EXPECT_EQ(Qi(0)->sphere() != nullptr, c.drops);
    });
  }
}

TEST_F(MonkPerks, TheWaveHitsEveryLivingMobWithinTenOnBothClientsAndRaisesALowerShield) {
  const std::int32_t near = MobAt({5, 0, 0});
  const std::int32_t edge = MobAt({0, 0, 9.9f});
  const std::int32_t far = MobAt({10.5f, 0, 0});
  struct Case {
    const char* what;
    int shieldBefore;
    int maxHp;
    int shieldAfter;
  };
  // The result is the larger of the old shield and the wave's value, which is itself capped at the
  // maximum hit points: 20 becomes 60, 80 stays, and with a maximum of 40 the 60 shrinks to 40.
  const Case cases[] = {
      {"a lower shield rises to the value", 20, 1000, 60},
      {"a higher one stays", 80, 1000, 80},
      {"capped at the maximum hit points", 0, 40, 40},
  };
  int waves = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    In(0, [&] {
      auto* params = Hero(0).GetComponent<player::PlayerParams>();
      params->maxHp.baseValue = static_cast<float>(c.maxHp);
      auto* shield = Hero(0).GetComponent<player::Shield>();
      shield->SetHealth(c.shieldBefore);
      Qi(0)->OnSpherePickUp();
    });
    ++waves;
    Wait(0.2);
    EXPECT_EQ(In(0, [&] { return Hero(0).GetComponent<player::Shield>()->GetHealth(); }), c.shieldAfter);
    for (int client : {0, 1}) {
      // Damage adds up over the cases, 7, 14 and then 21, so a wave that missed or hit twice shows
      // in any of them. The mob at 9.9 is inside the radius of 10 and the one at 10.5 outside.
      EXPECT_EQ(Lost(client, near), 7 * waves) << client;
      EXPECT_EQ(Lost(client, edge), 7 * waves) << client;
      EXPECT_EQ(Lost(client, far), 0) << client;
    }
  }
}

TEST_F(MonkPerks, WithoutTheDoubleTheQiStrikeHearsKillsItself) {
  const std::int32_t mob = MobAt({20, 0, 0});
  Wait(10.0);
  In(0, [&] {
    // Only perk 2 opened: the double is gone before the qi strike starts.
    engine::Destroy(*Double(0));
    Qi(0)->OnDespawned();
  });
  // Lets the destruction take effect, so that the new qi strike starts on a hero without a double;
  // the ASSERT below confirms it.
  Wait(0.1);
  In(0, [&] {
    ASSERT_EQ(Double(0), nullptr);
    Hero(0).AddComponent<HeroPerkMonkQiStrike>().SetConfig(qis[0]);
  });
  Wait(0.1);
  // Announces the kill through the mob manager's own event. KillBy would not do here, since it
  // goes through the double.
  In(0, [&] { mobs::RoomMobsManager::onMobDie().Emit(&Mob(0, mob), heroId); });
  EXPECT_NE(In(0, [&] { return Qi(0)->sphere(); }), nullptr);
}

}  // namespace
}  // namespace perks_tests

namespace perks_tests {
namespace {

// A bot Monk: the master decides, its strikes credit nobody (-1) but still count as a hero skill.
class BotMonk : public PerkHeroFixture {};

TEST_F(BotMonk, TheMasterSummonsAtOnceOnALuckyKillAndOtherClientsOnlyFollow) {
  const std::int32_t mob = SpawnMob(engine::Vector3(4, 0, 0), "PerkTestMobBody");
  std::int32_t botId = 0;
  In(0, [&] {
    engine::GameObject* bot = realtime::RealtimeClient::Get().InstantiateSceneObject(
        "BotHero", engine::Vector3(0), engine::Quaternion(1, 0, 0, 0),
        engine::ValueArray{engine::Value(std::string()), engine::Value(0.0f), engine::Value(0.0f), engine::Value(std::string("tkMonk"))});
    botId = bot->GetComponent<realtime::NetworkView>()->viewID();
    // Set on the master after the bot was built; the waits below give the value time to reach
    // client 1.
    bot->GetComponent<bots::Bot>()->SetPhotonProperty(bots::BotPhotonProperty::powerLevel, static_cast<std::uint8_t>(255));
  });
  // Client 1 must know the bot's view before the loop below looks it up there.
  ASSERT_TRUE(room.RunUntil([&] { return In(1, [&] { return room.client(1).FindView(botId) != nullptr; }); }));
  Wait(0.5);
  perks::HeroPerkConfigMonkAstralDouble configs[2];
  for (int client : {0, 1}) {
    In(client, [&] {
      engine::GameObject& bot = room.client(client).FindView(botId)->gameObject();
      // The perks are set up again now that the power is known; the bot was instantiated before it
      // was set.
      bot.GetComponent<perks::HeroPerks>()->OnPhotonInstantiate({});
      auto* astral = bot.GetComponent<perks::HeroPerkBotMonkAstralDouble>();
      ASSERT_NE(astral, nullptr) << client;
      configs[client] = *dynamic_cast<const perks::HeroPerkConfigMonkAstralDouble*>(perks::HeroStartPerksMap::Get().Find("MonkAstralDouble"));
      configs[client].baseDamage = 10;
      configs[client].chance = 1.0f;
      astral->SetConfig(configs[client]);
    });
  }
  // Twice the cooldown counts from the game's start.
  Wait(20.0);
  // Reports a kill to the bot's perk on one chosen client, using that client's own objects and the
  // bot itself as the killer.
  auto kill = [&](int client) {
    In(client, [&] {
      engine::GameObject& bot = room.client(client).FindView(botId)->gameObject();
      bot.GetComponent<perks::HeroPerkBotMonkAstralDouble>()->OnMobDie(room.client(client).FindView(mob)->GetComponent<player::MobHealth>(),
                                                                        botId);
    });
  };
  // The other client's report comes first, while the mob is unhurt, so its full 1000 hit points
  // show that the report was ignored.
  kill(1);
  Wait(0.5);
  EXPECT_EQ(MobHealthOn(0, mob), 1000) << "only the master decides";
  kill(0);
  Wait(0.2);
  for (int client : {0, 1}) {
    // One strike of 10 shows on both clients although only the master was told of the kill.
    EXPECT_EQ(MobHealthOn(client, mob), 990) << "no sphere: the first strike at once, on " << client;
    In(client, [&] {
      const auto* health = room.client(client).FindView(mob)->GetComponent<RecordingMobHealth>();
      EXPECT_EQ(health->lastPlayerId(), -1);
      EXPECT_TRUE(health->lastIsHeroSkill());
    });
  }
  Wait(2.0);
  // All five strikes have landed: 1000 - 5 × 10 = 950 on either client.
  for (int client : {0, 1}) EXPECT_EQ(MobHealthOn(client, mob), 950) << client;
}

}  // namespace
}  // namespace perks_tests
