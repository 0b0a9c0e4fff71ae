/*
 * Loads a generated level for one player and checks how the HUD greets them: opaque behind the
 * loading window, then the level's name for a few seconds. SetUp stores preferences, registers
 * templates and the scene builder, and subscribes to the hero's entry before the run is gathered
 * and the scene loaded. The entered counter then marks the moment from which the tooltip's timing
 * is measured. A smaller test calls the loading window directly on a HUD without any level.
 */
#include <gtest/gtest.h>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/loc/Localization.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "realtime/NetworkView.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/LevelMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/build/BuildEvents.h"
#include "src/dungeon/build/DungeonScene.h"
#include "src/dungeon/build/LevelBuildDirector.h"
#include "src/dungeon/hostages/HostagesController.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/hud/HUDManager.h"
#include "src/hud/StartLvlTooltipController.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/NetworkPlayer.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "tests/dungeon/DungeonTestHero.h"
#include "tests/support/NetFixture.h"
#include "tests/support/PanelLayouts.h"

namespace {

using dungeon::LevelBuildDirector;

// One player's level scene with its HUD: a faded HUD overlay and the start-level tooltip hidden.
class LevelStartScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    f.In(0, [this] {
      engine::PhysicsLayers::Register();
      backend::NetworkPrefs::SetInt("TutorialPassed", 1);
      // Any value other than -1 would do: the test later expects -1, which shows that building the
      // level reset it.
      backend::NetworkPrefs::SetInt("HeroIndex_0", 4);
      dungeon_tests::RegisterTestHero([](engine::GameObject& go) {
        // Starts disabled, so finding it enabled later shows that the hero was really switched on.
        go.AddComponent<engine::CapsuleCollider>().set_enabled(false);
        go.AddComponent<player::NetworkPlayer>();
      });
      dungeon::DungeonScene::RegisterTemplates();
      engine::TemplateRegistry::Get().Register(dungeon::DungeonScene::kLevelNetworkTemplate, [](engine::GameObject& go) {
        auto& director = go.AddComponent<LevelBuildDirector>();
        director.set_levelMap(engine::DataAssets::Load<core::LevelMap>("levels/LevelMap0.json"));
        // A fixed seed, together with the fixed level map, keeps the layout the same from run to
        // run.
        director.set_levelSeed(12345);
        go.AddComponent<dungeon::RoomsController>();
        go.AddComponent<dungeon::HostagesController>();
      });
      engine::SceneManager::Get().AddToBuild("Generated", [this](engine::Scene&) {
        engine::GameObject::Create("GameManager").AddComponent<run::GameManager>();
        // Starts transparent, so an alpha of 1 after loading must have been set by the level
        // start. The HUD is created before the dungeon is built, so it already exists when the
        // build begins.
        testing_support::InstantiatePanel<hud::HUDManager>("HudScreen").canvasAnimatorGroup()->set_alpha(0.0f);
        dungeon::DungeonScene::Build();
      });
      // Subscribed before the scene loads, so the entry cannot be missed. It counts, and the test
      // waits for exactly 1.
      core::GlobalEventManager::Get().GetEvent<core::HeroEnterLevelEvent>().Subscribe(
          core::EventHandler<core::Untyped>::Bind(&entered, [this] { ++entered; }));
    });
    f.GatherInRun(1);
    // Must come last: loading runs the builder added above, which needs the templates and the
    // gathered run.
    f.In(0, [] { engine::SceneManager::Get().LoadScene("Generated"); });
  }

  template <class F>
  auto In(F&& call) {
    return f.In(0, std::forward<F>(call));
  }
  engine::GameObject* Tooltip() {
    return In([] { return &engine::Singleton<hud::HUDManager>::Get()->startLvlTooltipController()->gameObject(); });
  }

  testing_support::NetFixture f;
  int entered = 0;
};

TEST_F(LevelStartScreen, TheLevelOpensBehindTheLoadWindowAndItsNameShowsTwoSecondsAfterTheHeroEnters) {
  // The tooltip times below are counted from here, as the wait ends once the hero has entered.
  ASSERT_TRUE(f.RunUntil([&] { return entered == 1; }, 30.0));
  In([] {
    EXPECT_EQ(engine::Singleton<hud::HUDManager>::Get()->canvasAnimatorGroup()->alpha(), 1.0f) << "the loading window makes the HUD opaque";
    EXPECT_EQ(backend::NetworkPrefs::GetInt("HeroIndex_0"), -1) << "a built level lets the hub draw new heroes";
    engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
    ASSERT_TRUE(hero);
    EXPECT_EQ(run::GameManager::Get().GetCurrentPlayerView(), hero->GetComponent<realtime::NetworkView>());
  });
  // the hero's active state travels as a remote call
  EXPECT_TRUE(f.RunUntil([&] {
    return In([] { return run::GameManager::Get().GetCurrentPlayer()->GetComponent<engine::CapsuleCollider>()->enabled(); });
  }, 1.0));

  // The tooltip is due 0.4 + 2 = 2.4 s after entry, and this stops at 2.2 s. Time spent in the
  // collider wait above counts too, so it has to stay below the remaining 0.2 s.
  f.world.RunFor(0.4 + 1.8);
  EXPECT_FALSE(Tooltip()->activeSelf()) << "the tooltip waits 2 s after the 0.4 s pause";
  // Once visible at 2.4 s, the tooltip has 3 s left until it goes at 5.4 s, so the final wait of
  // 3.5 s has half a second to spare.
  ASSERT_TRUE(f.RunUntil([&] { return Tooltip()->activeSelf(); }, 0.5));
  In([this] {
    const core::LevelDefinition* level = engine::Singleton<LevelBuildDirector>::Get()->GetCurrentLevelDefinition();
    // The expected text goes through the same translation, so the check holds for whichever
    // language is active.
    EXPECT_EQ(Tooltip()->GetComponent<hud::StartLvlTooltipController>()->levelName()->text(),
              engine::Localization::Translate(level->levelName));
  });
  // 5 s after the 0.4 s pause the tooltip goes again
  EXPECT_TRUE(f.RunUntil([&] { return !Tooltip()->activeSelf(); }, 3.5));
}

TEST(LoadWindow, ShowingAndHidingBothMakeTheHudOpaque) {
  testing_support::TestWorld world(1);
  // Makes client 0 the current context for the rest of the test, in place of wrapping each call in
  // In.
  engine::ContextScope scope(world.client(0));
  auto& hud = testing_support::InstantiatePanel<hud::HUDManager>("HudScreen");
  for (const bool show : {true, false}) {
    // Reset before each call; otherwise the hiding case would pass on the alpha left by the
    // showing one.
    hud.canvasAnimatorGroup()->set_alpha(0.0f);
    hud.ShowLoadWindow(show, false, 0);
    EXPECT_EQ(hud.canvasAnimatorGroup()->alpha(), 1.0f) << show;
  }
}

}  // namespace
