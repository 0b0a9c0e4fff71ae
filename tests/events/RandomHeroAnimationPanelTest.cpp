/*
 * Drives the hero spin panel through engine events and checks what it shows and when. The fixture
 * fills the roster, listens for the start and finish events and then creates the panel, so both
 * events are recorded with their engine times. The first test publishes the level-loaded event,
 * steps the world frame by frame and compares each portrait seen with the order of the hero
 * configs. The second test loads one scene under several game modes and checks whether the panel
 * exists there.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/NetworkPrefsState.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/eventmodes/RandomHeroAnimationEvents.h"
#include "src/eventmodes/RandomHeroAnimationPanel.h"
#include "src/player/roster/HeroData.h"
#include "src/run/GameManagerEvents.h"
#include "src/run/GameModeController.h"
#include "src/scenes/Panels.h"
#include "src/scenes/RunScenes.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/RosterFixture.h"
#include "tests/support/TestWorld.h"

namespace {

struct Moments {
  std::vector<double> starts, finishes;
  void Start() { starts.push_back(engine::Time::time()); }
  void Finish() { finishes.push_back(engine::Time::time()); }
};

// Ten heroes that are not legendary (the roster's four and six more) and one legendary one.
class RandomHeroSpin : public testing_support::RosterFixture {
 protected:
  // The roster is extended before Ready(), and both subscriptions are made before the panel
  // exists, so no event of the panel can be missed.
  RandomHeroSpin() {
    for (int i = 0; i < 7; ++i) {
      player::HeroConfig extra = configs.configs.at(2);
      extra.heroName = "tkExtraHero" + std::to_string(i);
      extra.quality = i == 6 ? player::HeroQuality::legendary : player::HeroQuality::epic;
      configs.configs.push_back(std::move(extra));
    }
    // The icon is built from the hero's name, so a changed sprite in the test stands for a changed
    // hero.
    for (player::HeroConfig& config : configs.configs) config.icon = "Icon/" + config.heroName;
    Ready();
    auto& bus = core::GlobalEventManager::Get();
    bus.GetEvent<eventmodes::OnRandomHeroAnimationStartEvent>().Subscribe(&moments, &Moments::Start);
    bus.GetEvent<eventmodes::OnRandomHeroAnimationFinishEvent>().Subscribe(&moments, &Moments::Finish);
    panel = &testing_support::InstantiatePanel<eventmodes::RandomHeroAnimationPanel>("RandomHeroAnimationPanel");
  }

  Moments moments;
  eventmodes::RandomHeroAnimationPanel* panel = nullptr;
};

TEST_F(RandomHeroSpin, ThirtyPortraitsFiftyMillisecondsApartThenTheDrawnHero) {
  engine::GameObject& image = panel->transform().Find("content/heroImage")->gameObject();
  const engine::CanvasGroup& group = *panel->GetComponent<engine::CanvasGroup>();
  EXPECT_EQ(group.alpha(), 0.0f);
  // Read before the spin starts: the last portrait must be the hero the roster already holds.
  const std::string drawn = roster().GetCurrentHeroData()->config->icon;

  core::GlobalEventManager::Get().GetEvent<run::OnLevelLoadingFinishedEvent>().Publish();
  ASSERT_EQ(moments.starts.size(), 1u);
  EXPECT_TRUE(group.shown());
  EXPECT_FALSE(image.activeSelf());
  // Each change of the portrait with when it came.
  std::vector<std::pair<double, std::string>> shown;
  // The condition also does the recording, once per check. It merges equal neighbours, so a drawn
  // hero with the same icon as the thirtieth portrait would leave 30 entries instead of 31. The
  // run is expected to take about 4.5 s, well inside the limit of 10.
  ASSERT_TRUE(world.RunUntil(
      [&] {
        const std::string sprite = image.GetComponent<engine::Image>()->sprite();
        if (image.activeSelf() && (shown.empty() || shown.back().second != sprite)) {
          shown.emplace_back(engine::Time::time(), sprite);
        }
        return !moments.finishes.empty();
      },
      10.0));

  ASSERT_EQ(shown.size(), 31u);
  std::vector<std::string> expected;
  // Three rounds through the ten heroes in config order, with the legendary one skipped, give 30
  // entries; the drawn hero makes 31.
  for (int spin = 0; spin < 3; ++spin) {
    for (const player::HeroConfig& config : configs.configs) {
      if (config.quality != player::HeroQuality::legendary) expected.push_back(config.icon);
    }
  }
  expected.push_back(drawn);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i].second, expected[i]) << i;
    // A change is only seen on a frame, so a gap may be off by one frame; the factor 1.01 leaves
    // room for rounding.
    if (i > 0) EXPECT_NEAR(shown[i].first - shown[i - 1].first, 0.05, world.frameDelta() * 1.01) << i;
  }
  EXPECT_NEAR(shown.front().first - moments.starts[0], 1.5, world.frameDelta() * 1.01);
  // 3 s of waits and 30 portraits of 0.05 s.
  EXPECT_NEAR(moments.finishes[0] - moments.starts[0], 3.0 + 0.15 * 10, world.frameDelta() * 40);
  // A hidden panel that still blocked raycasts would keep taking the input meant for what lies
  // under it, so both are checked.
  EXPECT_FALSE(group.shown());
  EXPECT_FALSE(group.blocksRaycasts());
}

// Only a heroic (time mode) run draws its hero at random, so only its HUD holds the spin.
TEST(RandomHeroSpinPlace, OnlyAnEventModeRunsSceneHoldsThePanel) {
  testing_support::TestWorld world;
  engine::ContextScope scope(world.client(0));
  engine::PhysicsLayers::Register();
  engine::ClientStatic<backend::NetworkPrefsState>().isReady = true;
  backend::NetworkPrefs::SetInt("TutorialPassed", 1);
  scenes::RegisterLayouts();
  scenes::RegisterRunScenes(engine::SceneManager::Get());
  for (const auto& [mode, held] :
       {std::pair{run::GameModeType::adventure, false}, std::pair{run::GameModeType::time, true},
        std::pair{run::GameModeType::survival, true}}) {
    // The mode is set before the load because all three passes load the same scene name; the mode
    // is the only thing that differs between them.
    run::GameModeController::set_gameMode(mode);
    engine::SceneManager::Get().LoadScene("SurvivalMode");
    world.RunFor(0.2);
    EXPECT_EQ(engine::FindObjectOfType<eventmodes::RandomHeroAnimationPanel>() != nullptr, held)
        << static_cast<int>(mode);
  }
}

}  // namespace
