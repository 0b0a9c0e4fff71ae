/*
 * Drives the developer playground page in an offline room: loading the level, spawning test packs,
 * choosing bosses, resetting the boss cooldown and turning on hard mode. The fixture keeps the
 * page across scene changes, so one panel serves both the menu and the playground. Tests call
 * LoadPlayground, work the page by button or by direct call, and watch the spawners or the boss
 * room. Work on the client goes through f.In(0, ...), while time is moved on outside it through
 * f.world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Installed.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/loc/Localization.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/NetworkPrefsState.h"
#include "src/core/data/BossLists.h"
#include "src/devtools/playground/PlaygroundLevel.h"
#include "src/devtools/playground/PlaygroundMobsSpawner.h"
#include "src/devtools/playground/PlaygroundPanel.h"
#include "src/mobs/MobController.h"
#include "src/mobs/MobSpawnerArea.h"
#include "src/mobskills/BossSpawner.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "src/run/GameModeController.h"
#include "src/run/GameStartController.h"
#include "src/scenes/RunScenes.h"
#include "tests/support/NetFixture.h"
#include "tests/support/PanelLayouts.h"

namespace {

using devtools::PlaygroundLevel;
using devtools::PlaygroundMobsSpawner;
using devtools::PlaygroundPanel;

// The menu of this test: the run start and the play energy alone.
constexpr const char* kMenu = "PlaygroundTestMenu";

float Distance(engine::Vector3 a, engine::Vector3 b) {
  const engine::Vector3 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// Client 0 in the menu with the run start and the playground page kept over every scene.
class Playground : public ::testing::Test {
 protected:
  void SetUp() override {
    f.In(0, [&] {
      engine::PhysicsLayers::Register();
      // Marked ready by hand, because this fixture loads no store; the tutorial is then set as
      // passed before the menu opens.
      engine::ClientStatic<backend::NetworkPrefsState>().isReady = true;
      backend::NetworkPrefs::SetInt("TutorialPassed", 1);
      auto& sm = engine::SceneManager::Get();
      sm.AddToBuild(kMenu, [](engine::Scene&) {
        engine::GameObject& menu = engine::GameObject::Create("Menu");
        menu.AddComponent<run::GameStartController>();
      });
      scenes::RegisterRunScenes(sm);
      scenes::RegisterPlaygroundScene(sm);
      // The hero of these tests is built from the few parts listed here. DontDestroyOnLoad keeps
      // it when scenes change.
      engine::TemplateRegistry::Get().Register("Hero", [](engine::GameObject& go) {
        go.set_tag("Player");
        engine::DontDestroyOnLoad(go);
        go.AddComponent<player::PlayerParams>();
        go.AddComponent<player::PlayerPerks>();
        go.AddComponent<player::PlayerHealth>();
        go.set_layer(engine::PhysicsLayers::Player);
        go.AddComponent<engine::SphereCollider>().set_radius(0.5f);
      });
      realtime::RealtimeClient::Get().automaticallySyncScene = true;
      sm.LoadScene(kMenu);
      panel = &testing_support::InstantiatePanel<PlaygroundPanel>("PlaygroundPanel");
      // The tests hold panel as a raw pointer through several scene loads, so the page must not go
      // with the menu scene.
      engine::DontDestroyOnLoad(panel->gameObject());
    });
    f.world.Step();
  }

  // A button of the page as a developer presses it.
  void Press(engine::GameObject* button) {
    // An ASSERT in a helper leaves only the helper, so the test goes on after a missing button,
    // with the failure recorded.
    ASSERT_NE(button, nullptr);
    f.In(0, [&] { button->GetComponent<engine::Button>()->Press(); });
    // Waits out the button's press time with 0.05 s to spare, so that the button's action has run
    // when Press returns.
    f.world.RunFor(testing_support::kButtonPress + 0.05);
  }
  engine::GameObject* MainButton(const std::string& name) {
    return f.In(0, [&]() -> engine::GameObject* {
      engine::Transform* found = engine::Layouts::Find(&panel->gameObject(), "MainContent/Buttons/" + name);
      return found ? &found->gameObject() : nullptr;
    });
  }
  // The j-th spawner or boss button of a window.
  engine::GameObject* WindowButton(engine::GameObject* window, int j) {
    return f.In(0, [&]() -> engine::GameObject* {
      // A null window or an index past the last child gives null and not a bad access; Press turns
      // that into a failure.
      engine::Transform* content = window ? engine::Layouts::Find(window, PlaygroundPanel::kWindowContent) : nullptr;
      return content && j < content->childCount() ? &content->GetChild(j).gameObject() : nullptr;
    });
  }

  void LoadPlayground() {
    Press(MainButton("LoadLevel"));
    // The level counts as loaded when both PlaygroundLevel and the current player exist; waiting
    // for the first alone could leave a test with a null hero.
    ASSERT_TRUE(f.RunUntil([&] {
      return f.In(0, [] { return PlaygroundLevel::Get() && run::GameManager::Get().GetCurrentPlayer(); });
    }, 20.0));
    f.world.RunFor(1.5);  // the hero's activation
  }

  std::vector<PlaygroundMobsSpawner*> Spawners() {
    return f.In(0, [] {
      // Sorted by number, so made[0] is the one spawned first, whatever order the search gives.
      // The raw pointers go stale once a spawner is destroyed, so the tests wrap them in Ref
      // before time moves on.
      std::vector<PlaygroundMobsSpawner*> found = engine::FindObjectsOfType<PlaygroundMobsSpawner>();
      std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->number() < b->number(); });
      return found;
    });
  }
  bool Alive(const engine::Ref<PlaygroundMobsSpawner>& spawner) {
    return f.In(0, [&] { return static_cast<bool>(spawner); });
  }
  // Every mob of the spawner and of its wave area dies at once; how many did.
  int KillMobsOf(const engine::Ref<PlaygroundMobsSpawner>& spawner) {
    return f.In(0, [&] {
      int killed = 0;
      PlaygroundMobsSpawner* alive = spawner.get();
      // A spawner already gone counts as no kills, so RunKilling may run on past its end.
      if (!alive) return 0;
      // A copy, so that a death which changes the spawner's own list does not disturb the loop.
      std::vector<engine::Ref<mobs::MobController>> all = alive->mobs();
      // Both calls of mobs() have to give the same container for these iterators to pair up, so it
      // must stay a reference.
      if (alive->waveArea()) all.insert(all.end(), alive->waveArea()->mobs().begin(), alive->waveArea()->mobs().end());
      for (const engine::Ref<mobs::MobController>& mob : all) {
        auto* health = mob ? mob->GetComponent<player::MobHealth>() : nullptr;
        // Skips mobs already destroyed and those still lying dead, so no mob is counted again in a
        // later frame.
        if (!health || health->isDead()) continue;
        health->KillMob(engine::Vector3(0));
        ++killed;
      }
      return killed;
    });
  }
  // Runs for seconds killing the spawner's mobs as they come; how many died.
  int RunKilling(const engine::Ref<PlaygroundMobsSpawner>& spawner, double seconds) {
    int killed = 0;
    // Kills before each step, so mobs spawned in one frame die at the start of the next; t counts
    // world time by the frame length.
    for (double t = 0; t < seconds; t += f.world.frameDelta()) {
      killed += KillMobsOf(spawner);
      f.world.Step();
    }
    return killed;
  }

  testing_support::NetFixture f;
  PlaygroundPanel* panel = nullptr;
};

TEST_F(Playground, LoadsOfflineAndATestPackButtonSpawnsItsPackAtTheHero) {
  LoadPlayground();
  f.In(0, [&] {
    EXPECT_EQ(engine::SceneManager::Get().GetActiveScene().name, "Playground");
    EXPECT_TRUE(f.client(0).offlineMode());
    EXPECT_EQ(engine::Singleton<net::PhotonNetworkManager>::Get()->levelName(), "Playground");
    EXPECT_EQ(f.client(0).playerCount(), 1);
    EXPECT_EQ(PlaygroundLevel::Get()->difficult()->term(), PlaygroundLevel::kAdventureTerm);
  });

  f.In(0, [&] {
    // After the five fixed buttons: the eight boss levels, then one per level number, counted from 1.
    engine::Transform& buttons = *engine::Layouts::Find(&panel->gameObject(), "MainContent/Buttons");
    const auto label = [&](int i) { return engine::Layouts::Find(&buttons.GetChild(i).gameObject(), "Label")->GetComponent<engine::Text>()->text(); };
    // Children 0 to 4 are the fixed buttons, 5 to 12 the boss levels and 13 to 20 the mob levels.
    // So child 5 + 2 is the third boss level and child 13 the first mob level.
    EXPECT_EQ(buttons.childCount(), 5 + 8 + 8);
    EXPECT_EQ(label(5 + 2), "Bosses 3");
    EXPECT_EQ(label(13), "Mobs 1");
    // The label follows the language at once, with no rebuild of the page. English is set back for
    // the labels read later.
    engine::Localization::SetCurrentLanguage("German");
    EXPECT_EQ(label(5 + 2), "Bosse 3");
    engine::Localization::SetCurrentLanguage("English");
    // A level number's window lists its spawn list in order; waves without a name show their mob.
    panel->OpenMobs(0);
    EXPECT_EQ(panel->curWindow(), panel->mobsSpawners(0));
    engine::Transform* first = engine::Layouts::Find(panel->mobsSpawners(0), PlaygroundPanel::kWindowContent);
    // This list has three waves; the second has no name, so its button shows the mob's.
    ASSERT_EQ(first->childCount(), 3);
    EXPECT_EQ(engine::Layouts::Find(&first->GetChild(1).gameObject(), "Label")->GetComponent<engine::Text>()->text(), "SkeletonArcherMob");
    panel->Back();
  });
  Press(MainButton("OpentestMobs"));
  engine::GameObject* window = f.In(0, [&] { return panel->testSpawners(); });
  f.In(0, [&] {
    EXPECT_EQ(panel->curWindow(), window);
    EXPECT_FALSE(panel->mainContent()->activeSelf());
    // Labelled by its wave's name from the page's data.
    EXPECT_EQ(engine::Layouts::Find(WindowButton(window, 0), "Label")->GetComponent<engine::Text>()->text(), "Skeletons");
  });
  // The number is checked against the counter's value before the press, so it does not matter how
  // many spawners came earlier.
  const int before = f.In(0, [] { return PlaygroundMobsSpawner::spawnerCounter(); });
  Press(WindowButton(window, 0));

  const std::vector<PlaygroundMobsSpawner*> made = Spawners();
  ASSERT_EQ(made.size(), 1u);
  const engine::Ref<PlaygroundMobsSpawner> spawner(made[0]);
  // The spawner can exist before its first mob does, so this waits for one, for up to 5 s.
  ASSERT_TRUE(f.RunUntil([&] { return f.In(0, [&] { return spawner && spawner->GetSpawnedMobsCount() > 0; }); }, 5.0));
  f.In(0, [&] {
    const engine::Vector3 hero = run::GameManager::Get().GetCurrentPlayer()->transform().position();
    EXPECT_EQ(spawner->transform().position(), hero);
    EXPECT_EQ(spawner->number(), before + 1);
    EXPECT_EQ(spawner->mob(), "SkeletonMob");
    EXPECT_EQ(spawner->level(), 3);
    for (const auto& mob : spawner->mobs()) {
      EXPECT_EQ(mob->MobPrefab(), "SkeletonMob");
      EXPECT_LE(Distance(mob->transform().position(), hero), 20.0f);
    }
    // Not one of the level's spawn areas: the mobs-on-spawners view leaves it out.
    const auto& areas = mobs::MobSpawnerArea::GetAllSpawnAreas();
    EXPECT_EQ(std::find(areas.begin(), areas.end(), spawner.get()), areas.end());
  });

  Press(f.In(0, [&] { return &engine::Layouts::Find(window, "Back")->gameObject(); }));
  f.In(0, [&] {
    EXPECT_EQ(panel->curWindow(), nullptr);
    EXPECT_TRUE(panel->mainContent()->activeSelf());
    EXPECT_FALSE(window->activeSelf());
  });
}

// Each spawner waits for its own mobs only; numbers run on across spawners.
TEST_F(Playground, TwoPressesMakeConsecutiveSpawnersThatEachGoOnceTheirOwnMobsAreDead) {
  LoadPlayground();
  engine::GameObject* window = f.In(0, [&] {
    panel->OpentestMobs();
    return panel->testSpawners();
  });
  Press(WindowButton(window, 1));
  Press(WindowButton(window, 1));
  const std::vector<PlaygroundMobsSpawner*> made = Spawners();
  ASSERT_EQ(made.size(), 2u);
  const engine::Ref<PlaygroundMobsSpawner> first(made[0]), second(made[1]);
  EXPECT_EQ(f.In(0, [&] { return second->number() - first->number(); }), 1);
  ASSERT_TRUE(f.RunUntil([&] { return f.In(0, [&] { return second->GetSpawnedMobsCount() > 0; }); }, 5.0));

  // The first one's constant mobs and then its wave die; the second's live on.
  for (int round = 0; round < 600 && Alive(first); ++round) {
    KillMobsOf(first);
    f.world.Step();
  }
  EXPECT_FALSE(Alive(first));
  ASSERT_TRUE(Alive(second));
  f.In(0, [&] { EXPECT_GT(second->GetSpawnedMobsCount(), 0); });
  // Time for a late removal to show: the second spawner must not go because the first did.
  f.world.RunFor(3.0);
  EXPECT_TRUE(Alive(second));

  for (int round = 0; round < 600 && Alive(second); ++round) {
    KillMobsOf(second);
    f.world.Step();
  }
  EXPECT_FALSE(Alive(second));
  EXPECT_TRUE(Spawners().empty());
}

TEST_F(Playground, ASpawnerWhoseMobsDieWithinTwoSecondsGoesRightAfterThem) {
  LoadPlayground();
  f.In(0, [&] { panel->InstTestSpawner(0); });
  const std::vector<PlaygroundMobsSpawner*> made = Spawners();
  ASSERT_EQ(made.size(), 1u);
  const engine::Ref<PlaygroundMobsSpawner> spawner(made[0]);
  // Mobs appear and die within these 1.9 s, yet the spawner is still there. Another 0.2 s brings
  // the total to 2.1 s, past its two seconds, and it goes.
  EXPECT_GT(RunKilling(spawner, 1.9), 0);
  EXPECT_TRUE(Alive(spawner));
  RunKilling(spawner, 0.2);
  EXPECT_FALSE(Alive(spawner));
}

TEST_F(Playground, BossLevelsChooseTheRoomsNextBossTheCooldownResetsAndHardModeEndsWithTheScene) {
  // Without the playground the level's actions do nothing.
  f.In(0, [&] {
    // Still in the menu, so the page exists but PlaygroundLevel does not; both calls must leave
    // the mode at 0 and spawn nothing.
    panel->SetHard();
    panel->InstTestSpawner(0);
    EXPECT_EQ(backend::NetworkPrefs::GetInt("GameMode"), 0);
  });
  EXPECT_TRUE(Spawners().empty());

  LoadPlayground();
  f.In(0, [&] {
    // Index 3 of the page's boss windows leads to the list World2Bosses, so the two numbers are
    // not the same.
    const core::BossList* third = core::BossLists::Get().Find("World2Bosses");
    ASSERT_NE(third, nullptr);
    mobskills::BossSpawner* room = PlaygroundLevel::Get()->bossSpawner();
    ASSERT_NE(room->boss(), third->bosses[0].bossPrefab);  // the room starts with another world's boss
    panel->OpenBosses(3);
  });
  Press(WindowButton(f.In(0, [&] { return panel->bosses(3); }), 0));
  f.In(0, [&] {
    const core::BossList* third = core::BossLists::Get().Find("World2Bosses");
    mobskills::BossSpawner* room = PlaygroundLevel::Get()->bossSpawner();
    EXPECT_EQ(room->boss(), third->bosses[0].bossPrefab);
    panel->SetBossLevel(3, 99);  // no such entry: the choice stands
    EXPECT_EQ(room->boss(), third->bosses[0].bossPrefab);
  });

  Press(f.In(0, [&] { return &engine::Layouts::Find(panel->bosses(3), "Back")->gameObject(); }));

  // The room's cooldown after a fight ends at its next second.
  f.In(0, [] { PlaygroundLevel::Get()->bossSpawner()->StartTimer(); });
  f.world.RunFor(2.0);
  // More than 50 s are still to go, so the zero checked below comes from the button and not from
  // time running out.
  f.In(0, [] { EXPECT_GT(PlaygroundLevel::Get()->bossSpawner()->curSeconds(), 50); });
  Press(MainButton("ResetBossCd"));
  f.world.RunFor(1.0);
  f.In(0, [] {
    EXPECT_FALSE(PlaygroundLevel::Get()->bossSpawner()->IsOnCD());
    EXPECT_EQ(PlaygroundLevel::Get()->bossSpawner()->curSeconds(), 0);
  });

  Press(MainButton("SetHard"));
  f.In(0, [] {
    // GameMode 1 is hard and 0 adventure; the stored number, the running mode and the level's
    // label must agree.
    EXPECT_EQ(backend::NetworkPrefs::GetInt("GameMode"), 1);
    EXPECT_EQ(run::GameModeController::gameMode(), run::GameModeType::hard);
    EXPECT_EQ(PlaygroundLevel::Get()->difficult()->term(), PlaygroundLevel::kHardTerm);
  });
  f.In(0, [] {
    // Nothing here sets the mode back by hand: the end of the scene has to do it, or the stored 1
    // would outlast the playground.
    engine::Singleton<net::PhotonNetworkManager>::Get()->LeaveRoom();
    engine::SceneManager::Get().LoadScene(kMenu);
  });
  ASSERT_TRUE(f.RunUntil([&] { return f.In(0, [] { return PlaygroundLevel::Get() == nullptr; }); }, 5.0));
  f.In(0, [] {
    EXPECT_EQ(backend::NetworkPrefs::GetInt("GameMode"), 0);
    EXPECT_EQ(run::GameModeController::gameMode(), run::GameModeType::adventure);
  });
}

}  // namespace
