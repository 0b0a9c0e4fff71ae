/*
 * Tests the threat table a mob keeps on the master: how aggro is gained, which hero is chosen from
 * it and when a hero is forgotten. The fixture puts two clients in a run and registers mob and
 * hero templates on both, but the tests work on client 0's copies, inside f.In(0). Aggro is set
 * directly, dealt as damage or given by the range sensor. Checks made on a timer are tested by
 * running the world just over the 3 s between two of them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobs/AgroController.h"
#include "src/mobs/MobController.h"
#include "src/mobs/PlayersInAgroRange.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "tests/support/NetFixture.h"

namespace {

// The master's copy of a mob with a threat table (and, for "SensedMob", a range sensor of 25 that
// checks every 3 s) and plain heroes tagged as players, registered with the run director.
class Agro : public ::testing::Test {
 protected:
  void SetUp() override {
    f.GatherInRun(2);
    for (int i = 0; i < 2; ++i) {
      f.In(i, [] {
        const auto mob = [](bool sensed, bool stopsCombat = false) {
          // The flags are captured by copy, because the registry calls this builder after mob has
          // returned.
          return [=](engine::GameObject& go) {
            go.AddComponent<player::PlayerParams>().maxHp.baseValue = 1000;
            go.AddComponent<player::PlayerPerks>();
            go.AddComponent<mobs::MobController>();
            go.AddComponent<player::MobHealth>();
            // The sensor is added before the AgroController; the plain mob has none, so its table
            // is filled by damage or by SetAgro.
            if (sensed) go.AddComponent<mobs::PlayersInAgroRange>().SetSensor(25, 3, stopsCombat);
            go.AddComponent<mobs::AgroController>();
          };
        };
        engine::TemplateRegistry::Get().Register("Mob", mob(false));
        engine::TemplateRegistry::Get().Register("SensedMob", mob(true));
        engine::TemplateRegistry::Get().Register("LeashedMob", mob(true, true));
        // Networked, so the hero's own client decides its death.
        for (const char* tag : {"Player", "Pet", "Untagged"}) {
          engine::TemplateRegistry::Get().Register(std::string("Hero.") + tag, [tag](engine::GameObject& go) {
            go.set_tag(tag);
            go.AddComponent<realtime::NetworkView>();
            go.AddComponent<player::PlayerPerks>();
            go.AddComponent<player::PlayerHealth>();
          });
        }
        // Each client gets managers of its own, made in that client's context.
        engine::GameObject::Create("RoomMobsManager").AddComponent<mobs::RoomMobsManager>();
        engine::GameObject::Create("GameManager").AddComponent<run::GameManager>();
      });
    }
    f.world.Step();
  }

  mobs::AgroController& SpawnMob(const char* name) {
    // The reference returned is client 0's copy, so it is to be used inside f.In(0).
    return *f.In(0, [&] {
      engine::GameObject* go =
          realtime::RealtimeClient::Get().InstantiateSceneObject(name, engine::Vector3(0), engine::Quaternion(1, 0, 0, 0));
      return go->GetComponent<mobs::AgroController>();
    });
  }
  // The tag picks the template, so it must be one of those SetUp registers. The hero is not known
  // to the GameManager yet; tests that need the sensor to find it call AddHero.
  engine::GameObject& Hero(const std::string& name, engine::Vector3 at, const char* tag = "Player") {
    engine::GameObject* hero = f.In(0, [&] {
      engine::GameObject* go =
          realtime::RealtimeClient::Get().Instantiate(std::string("Hero.") + tag, at, engine::Quaternion(1, 0, 0, 0));
      go->set_name(name);
      return go;
    });
    // Alive once its spawn call comes back.
    EXPECT_TRUE(f.RunUntil([&] { return f.In(0, [&] { return !hero->GetComponent<player::PlayerHealth>()->isDead(); }); }, 1.0));
    return *hero;
  }
  static mobs::MobController& Controller(mobs::AgroController& agro) { return *agro.GetComponent<mobs::MobController>(); }

  testing_support::NetFixture f;
};

TEST_F(Agro, DamageAddsAggroOnlyFromPlayersInCombat) {
  struct Case {
    const char* what;
    const char* tag;
    bool inCombat;
    std::int32_t agro;
  };
  const Case cases[] = {
      {"hero in combat", "Player", true, 40},
      {"pet", "Pet", true, 0},
      {"untagged damager", "Untagged", true, 0},
      {"mob out of combat", "Player", false, 0},
  };
  // Each case has a new mob, so its table and its event start empty.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    mobs::AgroController& agro = SpawnMob("Mob");
    engine::GameObject& hero = Hero("Hero", engine::Vector3(0), c.tag);
    f.In(0, [&] {
      int raised = 0;
      agro.onAgroAfterDamage.Subscribe([&] { ++raised; });
      Controller(agro).SetIsInCombat(c.inCombat);
      // the hit itself takes the mob into combat: the table reads the state it met
      if (!c.inCombat) Controller(agro).CantSetInCombat(true);
      // A hit of 40 is worth 40 aggro, one for one, and the event is raised just when the table
      // gains something.
      agro.GetComponent<player::MobHealth>()->Damage(40, -1, &hero, engine::Vector3(0), false, true, nullptr);
      EXPECT_EQ(agro.GetAgro(&hero), c.agro);
      EXPECT_EQ(raised, c.agro > 0 ? 1 : 0);
    });
  }
}

TEST_F(Agro, TheMostAggroHeroIsChosenAmongTheLivingAndPresent) {
  mobs::AgroController& agro = SpawnMob("Mob");
  engine::GameObject& a = Hero("A", engine::Vector3(0));
  engine::GameObject& b = Hero("B", engine::Vector3(0));
  engine::GameObject& c = Hero("C", engine::Vector3(0));
  f.In(0, [&] {
    EXPECT_EQ(agro.GetMostArgoPlayer(false), nullptr) << "empty table";
    Controller(agro).SetIsInCombat(true);
    // The search has to accept 0 as a highest value: one that started from 0 and asked for more
    // would return null here.
    agro.SetAgro(&a, 0);
    EXPECT_EQ(agro.GetMostArgoPlayer(false), &a) << "aggro 0 can be chosen";
    agro.SetAgro(&a, 50);
    // A and B tie at 50 with B entered after A, so the later of two equal entries wins; C, at 10,
    // is kept in reserve for when both are out.
    agro.SetAgro(&b, 50);
    agro.SetAgro(&c, 10);
    EXPECT_EQ(agro.GetMostArgoPlayer(false), &b) << "ties go to the later entry";
    b.GetComponent<player::PlayerHealth>()->SetOnBossRPC(true);
    EXPECT_EQ(agro.GetMostArgoPlayer(false), &a) << "a hero on a boss arena is not a mob's";
    EXPECT_EQ(agro.GetMostArgoPlayer(true), &b) << "but is a boss's";
    b.GetComponent<player::PlayerHealth>()->SetOnBossRPC(false);
    // The death is sent to all clients as a call over the network, so the world is stepped before
    // the choice is read again.
    b.GetComponent<realtime::NetworkView>()->RPC<&player::PlayerHealth::SetAsDead>(realtime::RpcTarget::All, true);
  });
  f.world.Step();
  f.In(0, [&] {
    EXPECT_EQ(agro.GetMostArgoPlayer(false), &a) << "dead";
    a.SetActive(false);
    EXPECT_EQ(agro.GetMostArgoPlayer(false), &c) << "inactive";
    // A is inactive and B dead, yet the highest value is still 50: this reading does not filter
    // heroes as the choice above does.
    EXPECT_EQ(agro.GetHighestAgro(), 50);
    // The reset sets the values to 0 and keeps the three heroes in the list.
    agro.ResetAgro();
    EXPECT_EQ(agro.GetHighestAgro(), 0);
    EXPECT_EQ(agro.agroList().size(), 3u) << "entries stay";
  });
}

TEST_F(Agro, WithASensorOnlyHeroesInReachAreChosenAndABossReachesFarther) {
  mobs::AgroController& agro = SpawnMob("SensedMob");
  // Without a zone the reach is range × coef² from the mob: 25 for a mob, 100 for a boss.
  engine::GameObject& far = Hero("Far", engine::Vector3(60, 0, 0));
  engine::GameObject& near = Hero("Near", engine::Vector3(20, 0, 0));
  f.In(0, [&] {
    Controller(agro).SetIsInCombat(true);
    agro.SetAgro(&near, 5);
    agro.SetAgro(&far, 50);
    // The near hero wins with 5 against 50, so reach is applied before aggro is compared.
    EXPECT_EQ(agro.GetMostArgoPlayer(false), &near);
    EXPECT_EQ(agro.GetMostArgoPlayer(true), &far);
  });
}

TEST_F(Agro, TheMasterForgetsAFarHeroWithinThreeSeconds) {
  mobs::AgroController& agro = SpawnMob("Mob");
  engine::GameObject& hero = Hero("Hero", engine::Vector3(0));
  f.In(0, [&] {
    Controller(agro).SetIsInCombat(true);
    agro.SetAgro(&hero, 30);
  });
  // Longer than the 3 s between checks, so at least one has passed with the hero close by and left
  // its 30 alone.
  f.world.RunFor(3.5);
  EXPECT_EQ(f.In(0, [&] { return agro.GetAgro(&hero); }), 30) << "near heroes keep theirs";
  f.In(0, [&] { hero.transform().set_position(engine::Vector3(91, 0, 0)); });
  // Covers one full interval, so a check falls into it wherever in the interval the hero was
  // moved.
  f.world.RunFor(3.1);
  EXPECT_EQ(f.In(0, [&] { return agro.GetAgro(&hero); }), 0);
}

TEST_F(Agro, TheSensorPullsTheMobIntoCombatGivingTheFirstHeroOne) {
  mobs::AgroController& agro = SpawnMob("SensedMob");
  engine::GameObject& hero = Hero("Hero", engine::Vector3(40, 0, 0));
  // The sensor looks for heroes in the run director's list, so the hero must be added there before
  // it can be noticed.
  f.In(0, [&] { run::GameManager::Get().AddHero(hero); });
  // One check has passed by now with the hero at 40, outside the reach of 25.
  f.world.RunFor(3.2);
  EXPECT_FALSE(f.In(0, [&] { return Controller(agro).IsInCombat(); })) << "out of range";
  f.In(0, [&] { hero.transform().set_position(engine::Vector3(10, 0, 0)); });
  ASSERT_TRUE(f.RunUntil([&] { return f.In(0, [&] { return Controller(agro).IsInCombat(); }); }, 3.5));
  EXPECT_EQ(f.In(0, [&] { return agro.GetAgro(&hero); }), 1);
  // In the fight, a hero in reach gains 1 per check.
  f.world.RunFor(3.1);
  EXPECT_EQ(f.In(0, [&] { return agro.GetAgro(&hero); }), 2);
}

TEST_F(Agro, AHeroThatDiesOrLeavesIsForgotten) {
  mobs::AgroController& agro = SpawnMob("Mob");
  engine::GameObject& a = Hero("A", engine::Vector3(0));
  engine::GameObject& b = Hero("B", engine::Vector3(0));
  f.In(0, [&] {
    Controller(agro).SetIsInCombat(true);
    agro.SetAgro(&a, 10);
    agro.SetAgro(&b, 20);
    // The two ways of leaving are driven separately: A by the static death event alone, without
    // being killed, and B by its own despawn call.
    mobs::AgroController::onPlayerDie().Emit(&a);
    b.GetComponent<player::PlayerHealth>()->OnDespawned();
    EXPECT_EQ(agro.GetAgro(&a), 0);
    EXPECT_EQ(agro.GetAgro(&b), 0);
  });
}

TEST_F(Agro, AHeroLeavingTheSensorsReachDropsToZeroAndALeashedMobLeavesTheFight) {
  for (const char* name : {"SensedMob", "LeashedMob"}) {
    SCOPED_TRACE(name);
    mobs::AgroController& agro = SpawnMob(name);
    engine::GameObject& hero = Hero("Hero", engine::Vector3(10, 0, 0));
    f.In(0, [&] { run::GameManager::Get().AddHero(hero); });
    // The first check gives 1 and the next one, in the fight, makes it 2; two intervals of 3 s fit
    // into the 7 s allowed. Waiting for 2 also means a check has just run, so the next is 3 s
    // away.
    ASSERT_TRUE(f.RunUntil([&] { return f.In(0, [&] { return agro.GetAgro(&hero) == 2; }); }, 7.0));
    f.In(0, [&] { hero.transform().set_position(engine::Vector3(60, 0, 0)); });
    f.world.RunFor(3.1);
    EXPECT_EQ(f.In(0, [&] { return agro.GetAgro(&hero); }), 0);
    // Both mobs drop the hero to 0, but only the one whose sensor was set to stop combat leaves
    // the fight. The name is made a string so that the text is compared and not the pointer.
    EXPECT_EQ(f.In(0, [&] { return Controller(agro).IsInCombat(); }), std::string(name) == "SensedMob");
    f.In(0, [&] {
      // The hero leaves the director's list before it is destroyed, so the sensors of the next
      // round do not meet it.
      run::GameManager::Get().RemoveHero(hero);
      engine::Destroy(hero);
    });
  }
}

}  // namespace
