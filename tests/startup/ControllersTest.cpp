/*
 * Checks that the Controllers bootstrap initialises its five controllers once, outlives scene
 * changes and removes a second bootstrap that a later scene brings. The fixture registers two
 * scenes that each build a bootstrap and records the log, since some steps show only there. The
 * test moves through both scenes, then publishes the readiness events in start-up order and checks
 * that the kept controllers react.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "src/backend/abtests/ABTestEvents.h"
#include "src/backend/startup/Controllers.h"
#include "src/backend/startup/LoadFirstScene.h"
#include "src/backend/store/OnChooseOldSaveEvent.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/offers/DailyOffersController.h"
#include "src/progression/LevelRewardsController.h"
#include "src/shop/BigAdsChestController.h"
#include "src/shop/DailyRewardsController.h"
#include "src/social/DeeplinkManager.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::Controllers;

// The bootstrap with its five controllers on one object, as a scene would set it.
Controllers& MakeBootstrap(const char* name) {
  // The controllers are handed over only after Controllers has been added, so they are not yet set
  // while its AddComponent runs.
  engine::GameObject& go = engine::GameObject::Create(name);
  Controllers& bootstrap = go.AddComponent<Controllers>();
  bootstrap.set_deeplinkManager(&go.AddComponent<social::DeeplinkManager>());
  bootstrap.set_bigAdsChestController(&go.AddComponent<shop::BigAdsChestController>());
  bootstrap.set_dailyRewardsController(&go.AddComponent<shop::DailyRewardsController>());
  bootstrap.set_dailyOffersController(&go.AddComponent<offers::DailyOffersController>());
  bootstrap.set_levelRewardsController(&go.AddComponent<progression::LevelRewardsController>());
  return bootstrap;
}

class ControllersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Log lines are the tests' evidence for how often and in which order things were initialised,
    // so they are kept in the order they arrive.
    listener_ = engine::Log::AddListener([this](const engine::LogMessage& m) { logs_.emplace_back(m.message); });
    engine::SceneManager& scenes = world.client(0).scenes();
    // As in the game: the first scene moves on to the next one at once.
    scenes.AddToBuild("First", [](engine::Scene&) {
      MakeBootstrap("Controllers");
      engine::GameObject::Create("LoadFirstScene").AddComponent<backend::LoadFirstScene>();
    });
    // The copy has its own object name, so a search by name can show whether it is still there.
    scenes.AddToBuild("Later", [](engine::Scene&) { MakeBootstrap("Controllers copy"); });
  }
  // The listener captures this fixture, so it has to go before the fixture's members are
  // destroyed.
  void TearDown() override { engine::Log::RemoveListener(listener_); }

  int Count(const std::string& line) const { return static_cast<int>(std::count(logs_.begin(), logs_.end(), line)); }
  // A line that was never logged gives logs_.size(), which is greater than any real index.
  std::size_t IndexOf(const std::string& line) const {
    return static_cast<std::size_t>(std::find(logs_.begin(), logs_.end(), line) - logs_.begin());
  }

  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  std::vector<std::string> logs_;
  std::uint64_t listener_ = 0;
};

TEST_F(ControllersTest, FirstBootstrapInitialisesItsControllersOnceAndSurvivesSceneLoads) {
  engine::SceneManager::Get().LoadScene("First");
  world.Step();
  ASSERT_EQ(Count(">>>>>>>>>>>InitControllers"), 1);
  // The bootstrap writes its own line before it initialises the deeplink manager.
  EXPECT_LT(IndexOf(">>>>>>>>>>>InitControllers"), IndexOf("[Deeplink] Init deeplink manager"));
  Controllers* first = engine::Singleton<Controllers>::Get();
  ASSERT_NE(first, nullptr);

  // The second step carries out the move to "Later" that LoadFirstScene asked for.
  world.Step();
  EXPECT_EQ(engine::SceneManager::Get().GetActiveScene().name, "Later");
  // The singleton must still be the first bootstrap, and the counts stay at 1 because the copy is
  // removed without initialising anything.
  EXPECT_EQ(engine::Singleton<Controllers>::Get(), first);
  EXPECT_EQ(Count(">>>>>>>>>>>InitControllers"), 1);
  EXPECT_EQ(Count("[Deeplink] Init deeplink manager"), 1);
  EXPECT_EQ(engine::GameObject::Find("Controllers copy"), nullptr);
  // The controllers live on the bootstrap's object, so they are kept along with it.
  EXPECT_EQ(&engine::Singleton<shop::DailyRewardsController>::Get()->gameObject(), &first->gameObject());

  // The kept controllers heard the readiness events; the copy's never subscribed.
  testing_support::LoadStore("a", {{"BigChestAdsWatched", 4}, {"AccountLevel", 3}, {"CanShowDailyRewards", 1},
                                 {"DailyRewardNumber", 2}});
  auto& bus = core::GlobalEventManager::Get();
  // The store has to be loaded before this event, because the chest controller reads its count of
  // 4 when it hears it.
  bus.GetEvent<core::LoginNetPrefsReadyEvent>().Publish();
  EXPECT_EQ(shop::BigAdsChestController::GetAdsWatched(), 4);
  bus.GetEvent<backend::OnABTestsReadyEvent>().Publish();
  EXPECT_EQ(shop::DailyRewardsController::GetCurrentRewardNumber(), 2);
  // The text must match the logged line letter by letter. A count of 1 also shows that no second
  // controller heard the event.
  EXPECT_EQ(Count("Saily rewards OnPrefsReady"), 1);
  ASSERT_NE(engine::Singleton<progression::LevelRewardsController>::Get(), nullptr);
  EXPECT_TRUE(engine::Singleton<progression::LevelRewardsController>::Get()->isLoaded());
  EXPECT_NE(engine::Singleton<progression::LevelRewardsController>::Get()->rewardsTable(), nullptr);
  bus.GetEvent<heroes::OnHeroesControllerReadyEvent>().Publish();
  // The offers controller takes the account level, 3 in the store, when the heroes are ready.
  EXPECT_EQ(engine::Singleton<offers::DailyOffersController>::Get()->offersAccountLevel(), 3);
  // Choosing an old save drops the loaded level rewards, so isLoaded turns false again.
  bus.GetEvent<backend::OnChooseOldSaveEvent>().Publish();
  EXPECT_FALSE(engine::Singleton<progression::LevelRewardsController>::Get()->isLoaded());
}

}  // namespace
