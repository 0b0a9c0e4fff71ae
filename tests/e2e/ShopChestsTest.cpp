#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/AdsMediationSdk.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/Chest.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/scenes/LocalServers.h"
#include "src/shop/BuyChestPanel.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/CheckADPanel.h"
#include "src/shop/Crystals.h"
#include "src/shop/ShopWindow.h"
#include "tests/support/LaunchedClient.h"
#include "tests/support/LaunchedPlayer.h"
#include "tests/support/PlayerHands.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;

// A returning player in the main menu, its progress pack closed, who opens the shop from the side
// menu and scrolls to the chests.
class ShopChestsTest : public testing_support::LaunchedPlayer {
 protected:
  void ToTheShop(const std::function<void()>& beforeLoad = {}) {
    ASSERT_TRUE(game.MakeReturning(firstServers));
    game.Launch(secondServers, beforeLoad);
    ASSERT_TRUE(game.RunUntilScene("MainMenu")) << "stuck in " << game.ActiveScene();
    ASSERT_TRUE(game.RunUntilTheMenuOpens(10.0)) << "the menu never opened";
    ASSERT_TRUE(hands.CloseProgressPackPopUp(10.0)) << "the progress pack pops up";
    ASSERT_TRUE(hands.Click("LeftMenu/shopButton")) << "the side menu's shop button is drawn on top";
    ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return shop::ShopWindow::IsOpen(); }); }, 2.0));
  }
  // A button's click reaches its panel once its press has played.
  static constexpr double kPress = 0.3;
};

// The rare chest, opened three times of its ten to the guaranteed item: its tile's pop-up reads 7
// left; buying it spends its price and hands the one roll to the chest opening.
TEST_F(ShopChestsTest, ACrystalChestTileOpensItsPopUpAndBuyingItHandsTheRollToTheOpening) {
  ASSERT_NO_FATAL_FAILURE(ToTheShop());
  std::vector<std::vector<shop::ChestRoll>> rolls;
  world.In(0, [&] {
    NetworkPrefs::SetInt("rareCrystalChest_opens", 3);
    NetworkPrefs::SetInt("Crystals", 1000);
    shop::Crystals::UpdateCrystals();
    engine::Random::InitState(70);
    core::GlobalEventManager::Get().GetEvent<shop::OnChestsRewardsEvent>().Subscribe(
        shop::OnChestsRewardsEvent::Handler::Bind(&rolls, [&rolls](const std::vector<shop::ChestRoll>& r) { rolls.push_back(r); }));
  });
  ASSERT_TRUE(hands.Click("ShopWindow/tabs/chestsTab"));
  world.RunFor(kPress + shop::ShopWindow::kMooveSpeed);
  ASSERT_TRUE(hands.Click("rareCrystalChest/buyButton")) << "the rare chest's tile is drawn once scrolled to";
  world.RunFor(kPress);

  const auto panel = [] { return engine::FindObjectOfType<shop::BuyChestPanel>(); };
  ASSERT_TRUE(world.In(0, [&] { return panel()->isShown(); }));
  world.In(0, [&] {
    EXPECT_EQ(panel()->chest()->chestName, "rareCrystalChest");
    const std::string counter =
        panel()->transform().Find("content/frame/chestsLeftPanel/text")->gameObject().GetComponent<engine::Text>()->text();
    EXPECT_TRUE(counter.ends_with(" 7")) << counter;
  });
  ASSERT_TRUE(hands.Click("BuyChestPanel/content/frame/buyButton")) << "the pop-up is drawn over the shop";
  world.RunFor(0.5);
  ASSERT_EQ(rolls.size(), 1u);
  ASSERT_EQ(rolls[0].size(), 1u);
  world.In(0, [&] {
    EXPECT_EQ(rolls[0][0].chest->chestName, "rareCrystalChest");
    EXPECT_FALSE(panel()->isShown());
    EXPECT_EQ(NetworkPrefs::GetInt("Crystals"), 750);
    EXPECT_EQ(NetworkPrefs::GetInt("rareCrystalChest_opens"), 4);
  });
}

// With no video loaded, the advertisement chest's button puts the wait overlay up; its try-later
// message goes 2 s after the 5 s wait, with no chest opened.
TEST_F(ShopChestsTest, TheAdvertisementChestWithNoVideoReadyShowsTheWaitOverlayThenTryLater) {
  ASSERT_NO_FATAL_FAILURE(
      ToTheShop([] { services::AdsMediationSdk::Get().QueueLoadResults(std::vector<bool>(12, false)); }));
  int opened = 0;
  world.In(0, [&] {
    core::GlobalEventManager::Get().GetEvent<shop::OnOpenChestEvent>().Subscribe(
        shop::OnOpenChestEvent::Handler::Bind(&opened, [&opened](const std::string&) { ++opened; }));
  });
  const auto overlay = [] { return engine::Singleton<shop::CheckADPanel>::Get(); };
  // No tab leads to the free chests: the player drags the strip there.
  world.In(0, [] {
    shop::ShopWindow* window = shop::ShopWindow::Get();
    const auto* section = window->transform().Find("Viewport/content/adsChest")->gameObject().GetComponent<engine::RectTransform>();
    window->MooveContent(window->SectionOffset(*section));
  });
  world.RunFor(shop::ShopWindow::kMooveSpeed + 0.1);
  ASSERT_TRUE(hands.Click("TreasureChestADSlot/buyButton")) << "the advertisement chest's tile is drawn";
  world.RunFor(kPress);
  EXPECT_TRUE(world.In(0, [&] { return overlay()->waitingShown(); }));
  world.RunFor(5.0);
  EXPECT_TRUE(world.In(0, [&] { return overlay()->tryLaterShown(); }));
  world.RunFor(2.0);
  EXPECT_FALSE(world.In(0, [&] { return overlay()->tryLaterShown() || overlay()->waitingShown(); }));
  EXPECT_EQ(opened, 0);
}

}  // namespace
