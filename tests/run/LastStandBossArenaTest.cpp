/*
 * Checks the boss side of the last stand: how a template name, a health and a damage become a boss
 * configuration, and how the arena and its ring of spears follow the master. The configuration
 * tests call the static factory directly and need no fixture. The arena tests run two clients on a
 * lossy link, load an arena scene additively on both, publish events or send calls from one client
 * and read the outcome on either, polling where it has to cross the link. Client 0 is the master
 * throughout, and calls made by client 1 are expected to change nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/BossConfig.h"
#include "src/core/data/CoboldBossConfig.h"
#include "src/core/data/CrabBossConfig.h"
#include "src/core/data/GhostBoss2Config.h"
#include "src/core/data/GolemBossOneHandConfig.h"
#include "src/core/data/SpiderBoss2Config.h"
#include "src/core/data/WaspBoss2Config.h"
#include "src/core/events/EventHandler.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/npcs/Girl.h"
#include "src/dungeon/npcs/LevelJinns.h"
#include "src/eventmodes/LastStandBossSpawner.h"
#include "src/mobskills/BossEvents.h"
#include "src/mobskills/BossSpawnTrigger.h"
#include "src/mobskills/BossSpawner.h"
#include "src/modes/survival/SurvivalModeController.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "src/scenes/LastStandScene.h"
#include "src/ui/JihnInteractEvents.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/NetFixture.h"

namespace {

using eventmodes::LastStandBossSpawner;

// Searches the client whose context is current, so it belongs inside f.In. It gives null until an
// arena is loaded, which LoadArena uses as its readiness check.
LastStandBossSpawner* FindRing() { return engine::FindObjectOfType<LastStandBossSpawner>(); }

// The cast proves which configuration class the name selects. Health goes to the boss and a tenth
// of it to its mobs (25000 gives 2500), while the one damage value fills all the damage stats, and
// the cast flags checked here are all on.
TEST(LastStandBossConfig, EachKnownTemplateGetsItsConfigurationWithEveryStatFromHealthAndDamage) {
  const auto crab = LastStandBossSpawner::CreateBossConfig("SnapjawBoss", 25000, 300);
  const auto* c = dynamic_cast<const core::CrabBossConfig*>(crab.get());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->stats.health, 25000);
  EXPECT_EQ(c->stats.mobHealth, 2500);
  EXPECT_EQ(c->stats.projectileDamage, 300);
  EXPECT_EQ(c->stats.mobDamage, 300);
  EXPECT_EQ(c->stats.meeleDamage, 300);
  EXPECT_TRUE(c->stats.spawnCrabs && c->stats.castSinProjectiles && c->stats.castProjectiles && c->stats.castSinProjectiles2 &&
              c->stats.castProjectiles2);

  const auto ghost = LastStandBossSpawner::CreateBossConfig("HasturBoss", 999, 40);
  const auto* g = dynamic_cast<const core::GhostBoss2Config*>(ghost.get());
  ASSERT_NE(g, nullptr);
  // 999 does not divide by ten, so it tells rounding down (99) from rounding to the nearest (100).
  EXPECT_EQ(g->stats.mobHealth, 99) << "a tenth, rounded down";
  EXPECT_EQ(g->stats.rayDamage, 40);
  EXPECT_TRUE(g->stats.castBlastRays && g->stats.castHomingProjectile && g->stats.castProjectiles && g->stats.spawnMobs);

  const auto wasp = LastStandBossSpawner::CreateBossConfig("SandqueenBoss", 700, 25);
  const auto* w = dynamic_cast<const core::WaspBoss2Config*>(wasp.get());
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->stats.meeleDamage, 25);
  EXPECT_TRUE(w->stats.castProjectiles && w->stats.castShatterProjetiles);

  const auto golem = LastStandBossSpawner::CreateBossConfig("MG300PBoss", 700, 25);
  const auto* o = dynamic_cast<const core::GolemBossOneHandConfig*>(golem.get());
  ASSERT_NE(o, nullptr);
  EXPECT_TRUE(o->stats.castProjectilesWave && o->stats.castProjectilesSpiral && o->stats.castCharge && o->stats.castProjectilesWave2);

  const auto spider = LastStandBossSpawner::CreateBossConfig("FrostweaverBoss", 700, 25);
  const auto* s = dynamic_cast<const core::SpiderBoss2Config*>(spider.get());
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->stats.castJumpProjectiles && s->stats.castJumpProjectiles2 && s->stats.castShatterProjectile);

  const auto cobold = LastStandBossSpawner::CreateBossConfig("GrukBoss", 700, 25);
  const auto* k = dynamic_cast<const core::CoboldBossConfig*>(cobold.get());
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->stats.projectileDamage, 25);
  EXPECT_EQ(k->GetHealth(), 700);
}

TEST(LastStandBossConfig, AnUnknownTemplateGetsAPlainConfigurationWithItsHealthAndDamage) {
  const auto config = LastStandBossSpawner::CreateBossConfig("CrabBoss2", 4000, 90);
  ASSERT_NE(config, nullptr);
  // Compares the exact dynamic type: a dynamic_cast to BossConfig would also accept any of the
  // derived configurations. The name contains "Crab" and "Boss" but is not a known template, so
  // partial matches must not count.
  EXPECT_EQ(typeid(*config), typeid(core::BossConfig));
  EXPECT_EQ(config->GetHealth(), 4000);
  EXPECT_EQ(config->GetMeeleDamage(), 90);
}

// Two clients on a lossy link in one room, each with the survival mode's bosses, a hero template
// and the last stand's arena scenes; client 0 is the master.
class LastStandArena : public ::testing::Test {
 protected:
  LastStandArena() : f(testing_support::LossyLink()) {}

  void SetUp() override {
    for (int i = 0; i < 2; ++i) {
      // The whole block runs once in each client's context, so both get their own layers,
      // templates, store and survival controller. The store name carries the index to keep the two
      // apart.
      f.In(i, [i] {
        engine::PhysicsLayers::Register();
        testing_support::LoadStore("arena" + std::to_string(i), engine::Json{{"TutorialPassed", 1}});
        scenes::RegisterLastStandArenas(engine::SceneManager::Get());
        engine::TemplateRegistry::Get().Register("Hero", [](engine::GameObject& go) {
          go.set_tag("Player");
          go.set_layer(engine::PhysicsLayers::Player);
          go.AddComponent<engine::CapsuleCollider>().set_center(engine::Vector3(0, 1, 0));
          go.AddComponent<player::PlayerParams>();
          go.AddComponent<player::PlayerPerks>();
          go.AddComponent<player::PlayerHealth>();
        });
        engine::GameObject& survival = engine::GameObject::Create("SurvivalModeController");
        // The controller holds the event's bosses and must outlive later scene loads. Each entry
        // is a template name, a health and a damage.
        engine::DontDestroyOnLoad(survival);
        survival.AddComponent<modes::SurvivalModeController>().SetBosses(
            eventmodes::LastStandBosses{{{"SnapjawBoss", 25000, 300}, {"FrostweaverBoss", 9000, 120}}});
      });
    }
    f.GatherInRun(2);
    // The tests below address the master as client 0, so a different outcome has to stop them
    // here.
    ASSERT_EQ(f.masterIndex(), 0);
  }

  void LoadArena(const char* scene) {
    for (int i = 0; i < 2; ++i) {
      f.In(i, [scene] { engine::SceneManager::Get().LoadScene(scene, engine::LoadSceneMode::Additive); });
    }
    // The order of the conditions matters: Spawner dereferences the ring, so both rings must be
    // found first. A bossNumber below zero means that the spawner is not ready yet.
    ASSERT_TRUE(f.RunUntil([&] { return Ring(0) && Ring(1) && Spawner(0)->bossNumber() >= 0 && Spawner(1)->bossNumber() >= 0; }));
  }
  LastStandBossSpawner* Ring(int i) { return f.In(i, [] { return FindRing(); }); }
  mobskills::BossSpawner* Spawner(int i) {
    return f.In(i, [] { return FindRing()->GetComponent<mobskills::BossSpawner>(); });
  }
  engine::Vector3 ArenaAt(int i) {
    return f.In(i, [] { return FindRing()->transform().position(); });
  }
  // The master's hero, standing at the point.
  void HeroAt(engine::Vector3 at) {
    // The first call creates the hero and later calls move the same one. Until then the master has
    // no hero from this fixture.
    f.In(0, [&] {
      engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
      if (!hero) hero = run::GameManager::Get().CreatePlayer("Hero", "model", 100, 10, "hero");
      hero->transform().set_position(at);
    });
  }
  // Publishes on client i's own event manager, so whatever the other client shows afterwards must
  // have come over the network.
  void JinnClosed(int i, int id) {
    f.In(i, [id] { core::GlobalEventManager::Get().GetEvent<ui::OnJihnInteractEndEvent>().Publish(id); });
  }
  int SpearsUp(int i) {
    return f.In(i, [] {
      int up = 0;
      for (const auto& spear : FindRing()->walls()) {
        // Counts a spear only once it has finished rising, within 1e-4 of its final height.
        // SpearsShown below also counts those still on their way up.
        if (spear && spear->activeSelf() && std::abs(spear->transform().position().y - LastStandBossSpawner::kSpearHeight) < 1e-4f) ++up;
      }
      return up;
    });
  }
  int SpearsShown(int i) {
    return f.In(i, [] {
      int shown = 0;
      for (const auto& spear : FindRing()->walls()) shown += spear && spear->activeSelf() ? 1 : 0;
      return shown;
    });
  }

  testing_support::NetFixture f;
};

class LastStandArenaScenes : public LastStandArena, public ::testing::WithParamInterface<const char*> {};

TEST_P(LastStandArenaScenes, TheArenaSceneHasItsNavMeshGirlJinnAndHiddenRingAroundTheEventsBoss) {
  LoadArena(GetParam());
  f.In(0, [&] {
    // The scene's name is also the name of an object in it, so one parameter serves for loading
    // and for this lookup.
    EXPECT_NE(engine::GameObject::Find(GetParam()), nullptr);
    engine::NavMeshHit hit;
    EXPECT_TRUE(engine::NavMesh::SamplePosition(engine::Vector3(20, 0, -20), hit, 1.0f, engine::NavMesh::AllAreas));
    EXPECT_NE(engine::FindObjectOfType<dungeon::Girl>(), nullptr);
    EXPECT_NE(engine::TemplateRegistry::Get().Find(dungeon::LevelJinns::kJinnTemplate), nullptr);
    ASSERT_EQ(FindRing()->walls().size(), 72u);
    const engine::Vector3 centre = FindRing()->transform().position();
    for (const auto& spear : FindRing()->walls()) {
      ASSERT_TRUE(spear);
      EXPECT_FALSE(spear->activeSelf());
      const engine::Vector3 p = spear->transform().position();
      // Height is left out of the distance, so the hidden spears may wait at any y as long as they
      // stand on a circle of radius 26 around the ring.
      EXPECT_NEAR(glm::distance(engine::Vector2(p.x, p.z), engine::Vector2(centre.x, centre.z)), 26.0f, 1e-3f);
    }
  });
  // One of the event's bosses on both clients, with its configured stats.
  const std::string boss = Spawner(0)->boss();
  // Either boss of the event may be drawn, so the test accepts both but then requires client 1 to
  // have the same one.
  EXPECT_TRUE(boss == "SnapjawBoss" || boss == "FrostweaverBoss") << boss;
  EXPECT_EQ(f.In(1, [] { return FindRing()->GetComponent<mobskills::BossSpawner>()->boss(); }), boss);
  f.In(1, [&] {
    // Looked up on client 1, which shows that the configurations are present on a non-master too,
    // with the health given in SetUp: 25000 or 9000.
    const core::BossConfig* config = mobskills::BossSpawner::GetBossConfig(boss);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->GetHealth(), boss == "SnapjawBoss" ? 25000 : 9000);
  });
}

INSTANTIATE_TEST_SUITE_P(BothArenas, LastStandArenaScenes, ::testing::Values("Level Survival Event", "Level Survival Event 2"));

// The girl's panel, a non-master's jinn and a non-master's call move nothing; the master's jinn brings
// the arena to its hero on every client, exactly, also far from the origin, and readies its summon.
TEST_F(LastStandArena, TheMastersJinnCloseMovesTheArenaToItsHeroOnEveryClient) {
  LoadArena("Level Survival Event");
  // The position before any call, the baseline for showing that the next three calls move nothing.
  // The hero's (4, 4) and the call's (9, 9) are different points, so a wrongful move would also
  // show which path caused it.
  const engine::Vector3 parked = ArenaAt(0);
  HeroAt(engine::Vector3(4, 0, 4));
  JinnClosed(0, -1);
  JinnClosed(1, 3);
  f.In(1, [&] {
    FindRing()->GetComponent<realtime::NetworkView>()->RPC<&LastStandBossSpawner::ShowBossSpawnerInLastStand>(
        realtime::RpcTarget::All, 9.0f, 9.0f);
  });
  // An absence cannot be polled for, so this gives a wrongful move one second to cross the link.
  f.world.RunFor(1.0);
  EXPECT_EQ(ArenaAt(0), parked);
  EXPECT_FALSE(f.In(0, [] { return FindRing()->GetComponent<mobskills::BossSpawner>()->GetSpawnTrigger()->isPlayerInside(); }));

  // Client 1's map mark of the boss place, which follows the arena.
  engine::Vector3 marked(0);
  f.In(1, [&] {
    // The event passes a pointer to its arguments, so the handler copies the position out while it
    // runs.
    core::GlobalEventManager::Get().GetEvent<mobskills::OnBossPlaceAppearEvent>().Subscribe(
        core::EventHandler<mobskills::OnBossPlaceAppearEventArgs*>::Bind(
            &marked, [&marked](mobskills::OnBossPlaceAppearEventArgs* const& place) { marked = place->position; }));
  });
  // Positions are compared exactly below, so a coordinate rounded or clamped on its way would
  // show, most clearly at the far point.
  const engine::Vector3 points[] = {{12.345f, 0, -7.5f}, {1000.0f, 0, -1000.0f}};
  for (const engine::Vector3 at : points) {
    SCOPED_TRACE(at.x);
    HeroAt(at);
    JinnClosed(0, 3);
    // Only x and z come from the hero. The arena has a height of its own, so the first point gives
    // (12.345, kArenaHeight, -7.5).
    const engine::Vector3 expected(at.x, LastStandBossSpawner::kArenaHeight, at.z);
    ASSERT_TRUE(f.RunUntil([&] { return ArenaAt(1) == expected; }));
    EXPECT_EQ(ArenaAt(0), expected);
    // Read as soon as client 1's arena has arrived, so the mark must be announced along with the
    // move.
    EXPECT_LT(glm::distance(marked, expected), 1e-3f) << "at the summon point, under the hero";
  }
  EXPECT_TRUE(f.In(0, [] { return FindRing()->GetComponent<mobskills::BossSpawner>()->GetSpawnTrigger()->isPlayerInside(); }));
}

// A non-master's call raises nothing on the master; the master's summon raises the ring one spear
// every 0.05 s, each over 0.15 s, so the last is up just after 3.6 s.
TEST_F(LastStandArena, TheSummonRaisesTheRingInTurnOnEveryClient) {
  LoadArena("Level Survival Event");
  f.In(1, [&] {
    FindRing()->GetComponent<realtime::NetworkView>()->RPC<&LastStandBossSpawner::ShowSpearsInLastStand>(realtime::RpcTarget::All);
  });
  // Long enough for some twenty spears to show if the call were accepted.
  f.world.RunFor(1.0);
  EXPECT_EQ(SpearsShown(0), 0);

  f.In(0, [] { core::GlobalEventManager::Get().GetEvent<mobskills::OnBossSummonedEvent>().Publish(); });
  f.world.RunFor(1.0);
  const int early = SpearsShown(0);
  // One spear every 0.05 s makes about 20 after one second; the bounds leave room for where the
  // steps fall.
  EXPECT_GT(early, 15);
  EXPECT_LT(early, 25);
  // Now 3.45 s after the summon. The last spear starts after 71 gaps of 0.05 s, at 3.55 s, so the
  // ring is still incomplete.
  f.world.RunFor(2.45);
  EXPECT_LT(SpearsShown(0), 72) << "the last shows at 3.55 s";
  // Now 3.75 s, just past 3.55 + 0.15 = 3.7 s, when the last spear has finished its rise.
  f.world.RunFor(0.3);
  EXPECT_EQ(SpearsUp(0), 72);
  EXPECT_TRUE(f.RunUntil([&] { return SpearsUp(1) == 72; }));
}

}  // namespace
