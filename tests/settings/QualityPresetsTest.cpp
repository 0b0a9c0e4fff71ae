/*
 * Tests how a device's score becomes a quality preset: the choice from a list, the reading of that
 * list from JSON, and the controller that applies the chosen preset. The first tests call the
 * config directly. The controller tests publish a score through the event manager, or let a
 * reporter do it, then compare the static settings, the engine's level and frame rate and the
 * stored frame rate with the preset, and count the change events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/render/QualitySettings.h"
#include "services/DeviceRating.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/settings/GameQualityController.h"
#include "src/settings/quality/DeviceRatingReporter.h"
#include "src/settings/quality/GameQualityConfig.h"
#include "src/settings/quality/OnDeviceRatingGotEvent.h"
#include "tests/support/LogLines.h"
#include "tests/support/TestWorld.h"

namespace {

using settings::GameQualityConfig;
using settings::GameQualityController;
using settings::GameQualitySettings;

// Fills in just the threshold and the frame rate. The choice test uses the frame rate as a mark to
// tell which preset was taken.
GameQualitySettings QualityPresetWith(float minScore, int defaultFPS) {
  GameQualitySettings preset;
  preset.minScore = minScore;
  preset.defaultFPS = defaultFPS;
  return preset;
}

TEST(QualityPresetChoice, TheLastQualifyingEntryInListOrderWinsAndNoneQualifyingGivesTheFirst) {
  // The thresholds are out of order on purpose of the rule: 60 passes all three and still gets the
  // last entry, not the highest. 29 passes only the 10, and 5 passes none and falls back to the
  // first entry.
  const GameQualityConfig config{{QualityPresetWith(10, 1), QualityPresetWith(50, 2), QualityPresetWith(30, 3)}};
  struct Case {
    float score;
    int chosenFps;
  };
  for (const Case c : {Case{60, 3}, Case{40, 3}, Case{29, 1}, Case{5, 1}, Case{50, 3}}) {
    EXPECT_EQ(config.Choose(c.score).defaultFPS, c.chosenFps) << "score " << c.score;
  }
}

TEST(QualityPresetFile, AMalformedOrEmptyListIsLoggedAndTheBuiltInPresetStandsIn) {
  // Three ways to be unusable: an entry with an unknown quality name, an empty list and no
  // settings list at all. Each must give exactly one preset equal to the default one, not a partly
  // read entry.
  const std::vector<std::string> files = {
      R"({"settings": [{"minScore": 0, "projectileFxQuality": "shiny", "projectileExplosionFxQuality": "noFx",
          "fxQuality": "lowQuality", "qualityLevel": "Fast", "isShadowsOn": false, "isCastFxsOn": true,
          "isSpawnFxsOn": true, "isDeathFxsOn": true, "isFootDustOn": true, "isChangingFPSOn": true, "defaultFPS": 45}]})",
      R"({"settings": []})",
      R"({"presets": 3})",
  };
  for (const std::string& text : files) {
    testing_support::LogLines log;
    const GameQualityConfig config = GameQualityConfig::Read(engine::Json::parse(text), "quality.json");
    ASSERT_EQ(config.settings.size(), 1u) << text;
    EXPECT_EQ(config.settings.front().defaultFPS, GameQualitySettings{}.defaultFPS) << text;
    EXPECT_TRUE(log.Has("quality.json")) << text;
  }
}

TEST(QualityPresetFile, TheGameShipsThreePresetsOrMoreFromTheLowestScore) {
  // Set up before the config is fetched, so that a line logged while it loads is caught. No
  // mention of "built-in" means the shipped list itself was read.
  testing_support::LogLines log;
  const GameQualityConfig& config = GameQualityConfig::Get();
  ASSERT_GE(config.settings.size(), 3u);
  EXPECT_EQ(config.settings.front().minScore, 0);
  EXPECT_FALSE(log.Has("built-in"));
}

struct QualityController : ::testing::Test {
  GameQualityController& Make() {
    auto& controller = engine::GameObject::Create("GameQualityController").AddComponent<GameQualityController>();
    // Subscribed after the controller is created, so the count covers changes that follow its
    // creation.
    subs.Add<settings::OnGameQualityChangeEvent>(this, &QualityController::Heard);
    return controller;
  }
  void Heard(const core::Untyped&) { ++changes; }
  static void Score(float score) { core::GlobalEventManager::Get().GetEvent<settings::OnDeviceRatingGotEvent>().Publish(score); }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  core::Subscriptions subs;
  int changes = 0;
};

TEST_F(QualityController, BeforeAScoreReadersMeetTheFirstPresetAndTheScoreBringsItsPresetWithAChange) {
  const GameQualityConfig& config = GameQualityConfig::Get();
  const GameQualitySettings& first = config.settings.front();
  // The settings can be read before any controller exists and then show the first preset.
  EXPECT_EQ(GameQualityController::settings().projectileFxQuality, first.projectileFxQuality);
  EXPECT_EQ(GameQualityController::settings().isShadowsOn, first.isShadowsOn);

  Make();
  const GameQualitySettings& best = config.settings.back();
  // One above the last entry's threshold. The last qualifying entry wins, so the back of the list
  // is chosen whatever the others require.
  Score(best.minScore + 1);
  EXPECT_EQ(changes, 1);
  const GameQualitySettings& now = GameQualityController::settings();
  EXPECT_EQ(now.minScore, 0) << "the threshold is not copied";
  EXPECT_EQ(now.projectileFxQuality, best.projectileFxQuality);
  EXPECT_EQ(now.isShadowsOn, best.isShadowsOn);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), static_cast<int>(best.qualityLevel));
  EXPECT_EQ(engine::Application::targetFrameRate(), best.defaultFPS);
  EXPECT_EQ(engine::DeviceSettings::GetInt("FPSmax"), best.defaultFPS);

  // A score of 0 would choose the first preset if it were taken, so unchanged settings show that
  // it was ignored.
  Score(0);
  EXPECT_EQ(changes, 1) << "only the first score of a launch counts";
  EXPECT_EQ(GameQualityController::settings().projectileFxQuality, best.projectileFxQuality);
}

TEST_F(QualityController, AStoredFrameRateStaysWhileTheQualityLevelFollowsTheScore) {
  // The frame rate is stored before the controller exists, as a player's earlier choice would be.
  // The level is set too, but it has to give way to the preset's.
  engine::DeviceSettings::SetInt("FPSmax", 45);
  engine::Application::set_targetFrameRate(45);
  engine::QualitySettings::SetQualityLevel(5);
  Make();
  const GameQualitySettings& best = GameQualityConfig::Get().settings.back();
  // A score equal to the threshold already qualifies.
  Score(best.minScore);
  EXPECT_EQ(engine::Application::targetFrameRate(), 45);
  EXPECT_EQ(engine::DeviceSettings::GetInt("FPSmax"), 45);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), static_cast<int>(best.qualityLevel));
}

TEST_F(QualityController, TheStartUpRatingReportsOnceAndASecondControllerRemovesItself) {
  // A stored score of 0 leads the reporters to the first preset, whose threshold is 0.
  engine::DeviceSettings::SetFloat(services::DeviceRating::kScoreKey, 0);
  Make();
  engine::GameObject& second = engine::GameObject::Create("Second");
  second.AddComponent<GameQualityController>();
  engine::GameObject::Create("Rating").AddComponent<settings::DeviceRatingReporter>();
  engine::GameObject::Create("Rating2").AddComponent<settings::DeviceRatingReporter>();
  // Two reporters start in this frame, yet one change is expected. The same frame removes the
  // second controller's object.
  world.Step();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(engine::GameObject::Find("Second"), nullptr);
  EXPECT_EQ(GameQualityController::settings().projectileFxQuality,
            GameQualityConfig::Get().settings.front().projectileFxQuality);
}

TEST_F(QualityController, TheCheatPresetsSetEveryFieldTheFrameRateAndTheLevel) {
  Make();
  // The cheat presets are static calls that need no score. Low is checked first and high after it,
  // so the shadow flag, frame rate and level must each be replaced and not kept from the earlier
  // preset.
  GameQualityController::SetLowQuality();
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(GameQualityController::settings().isShadowsOn);
  EXPECT_EQ(GameQualityController::settings().projectileFxQuality, settings::ProjectileFxQuality::lowQuality);
  EXPECT_EQ(engine::Application::targetFrameRate(), 30);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
  GameQualityController::SetHighQuality();
  EXPECT_TRUE(GameQualityController::settings().isShadowsOn);
  EXPECT_EQ(engine::DeviceSettings::GetInt("FPSmax"), 60);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 3);
}

}  // namespace
