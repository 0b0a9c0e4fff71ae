#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/AdsMediationSdk.h"
#include "src/backend/services/ADSController.h"
#include "src/backend/services/AdsEvents.h"
#include "src/backend/services/AppLovinManager.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/shop/BigAdsChest.h"
#include "src/shop/BigAdsChestController.h"
#include "src/shop/BigAdsChestEvents.h"
#include "src/shop/BuyChestPanel.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/ChestShopEvents.h"
#include "src/shop/Crystals.h"
#include "src/shop/CrystalsEvents.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/ShopFixture.h"

namespace {

using backend::NetworkPrefs;

template <class Event, class... Args>
void PublishChestShop(Args&&... args) {
  core::GlobalEventManager::Get().GetEvent<Event>().Publish(std::forward<Args>(args)...);
}

// The shop's store with English texts, the advertisement facade over its loaded stand-in and the
// big ads chest's count; records what the chest tiles and the panel publish.
struct ChestShop : testing_support::ShopFixture {
  ChestShop() {
    engine::Localization::SetCurrentLanguage("English");
    engine::GameObject& ads = engine::GameObject::Create("Ads");
    ads.AddComponent<backend::AppLovinManager>();
    ads.AddComponent<backend::ADSController>();
    PublishChestShop<backend::OnPrivacyPolicyAcceptEvent>(true);
    engine::GameObject::Create("BigAds").AddComponent<shop::BigAdsChestController>().Init();
    subs.Add<shop::OnChestsRewardsEvent>(this, &ChestShop::OnRewards);
    subs.Add<shop::OnChestBuyEvent>(this, &ChestShop::OnBought);
    subs.Add<shop::OnPurchaseForCrystalsFailEvent>(this, &ChestShop::OnShort);
    subs.Add<shop::OnOpenChestsEvent>(this, &ChestShop::OnOpenChests);
    subs.Add<shop::OnBigAdsChestClickEvent>(this, &ChestShop::OnBigAdsClick);
    panel = &testing_support::InstantiatePanel<shop::BuyChestPanel>("BuyChestPanel");
    world.RunFor(0.1);
  }
  void OnRewards(const std::vector<shop::ChestRoll>& rolls) { rewards.push_back(rolls); }
  void OnBought(const core::Chest* const& chest) { bought.push_back(chest); }
  void OnShort() { ++short_; }
  void OnOpenChests(const std::vector<std::string>& chests) { opened.push_back(chests); }
  void OnBigAdsClick(const core::Chest* const& chest) { bigAdsClicks.push_back(chest); }

  shop::BuyChestPanel& Panel() { return *panel; }
  engine::Transform& At(engine::Component& root, const std::string& path) { return *root.transform().Find(path); }
  std::string TextAt(engine::Component& root, const std::string& path) {
    return At(root, path).gameObject().GetComponent<engine::Text>()->text();
  }
  bool ShownAt(engine::Component& root, const std::string& path) { return At(root, path).gameObject().activeSelf(); }
  float YAt(engine::Component& root, const std::string& path) {
    return At(root, path).gameObject().GetComponent<engine::RectTransform>()->anchoredPosition().y;
  }
  void Click(engine::Component& root, const std::string& path) {
    At(root, path).gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress + 0.1);
  }
  void WatchAds(int count) {
    for (int i = 0; i < count; ++i) PublishChestShop<backend::OnAdsWatchSuccessEvent>();
  }

  shop::BuyChestPanel* panel = nullptr;
  std::vector<std::vector<shop::ChestRoll>> rewards;
  std::vector<const core::Chest*> bought;
  std::vector<std::vector<std::string>> opened;
  std::vector<const core::Chest*> bigAdsClicks;
  int short_ = 0;
};

constexpr const char* kCounter = "content/frame/chestsLeftPanel/text";
constexpr const char* kDescription = "content/frame/descriptionPanel";
constexpr const char* kBuy = "content/frame/buyButton";

struct CounterCase {
  const char* name;
  int itemGuarantee;
  int opened;
  bool counterShown;
  const char* counterEnds;
};

// The purchase view counts the opens left to the guaranteed item and lifts the description and
// the buy button over the counter line; with no guarantee they stay at their places.
TEST_F(ChestShop, PurchaseViewCountsTheOpensLeftToTheGuaranteeAndPlacesItsPanels) {
  const float descriptionY = YAt(Panel(), kDescription);
  const float buyY = YAt(Panel(), kBuy);
  for (const CounterCase& c : {CounterCase{"ten opens, three done", 10, 3, true, "7"},
                               CounterCase{"no guarantee", 0, 3, false, ""}}) {
    SCOPED_TRACE(c.name);
    chest.guarantedHeroChestOpenCount = 0;
    chest.guarantedItemChestOpenCount = c.itemGuarantee;
    NetworkPrefs::SetInt(chest.chestName + "_opens", c.opened);
    PublishChestShop<shop::OnBuyChestButtonClick>(&chest);
    ASSERT_TRUE(Panel().isShown());
    const std::string counter = TextAt(Panel(), kCounter);
    EXPECT_EQ(ShownAt(Panel(), "content/frame/chestsLeftPanel"), c.counterShown);
    if (c.counterShown) {
      EXPECT_TRUE(counter.ends_with(std::string("Chests left: ") + c.counterEnds)) << counter;
      EXPECT_EQ(counter.find("<color_gold>"), std::string::npos) << counter;
    } else {
      EXPECT_EQ(counter, "");
    }
    const float lift = c.counterShown ? shop::BuyChestPanel::kOffset : 0.0f;
    EXPECT_FLOAT_EQ(YAt(Panel(), kDescription), descriptionY + lift);
    EXPECT_FLOAT_EQ(YAt(Panel(), kBuy), buyY + lift);
    EXPECT_EQ(TextAt(Panel(), "content/frame/buyButton/price"), "50");
    EXPECT_TRUE(ShownAt(Panel(), kBuy));
    EXPECT_FALSE(ShownAt(Panel(), "content/frame/bigAdsChestPanel"));
  }
}

TEST_F(ChestShop, BuiltDescriptionNamesTheChancesOnlyWhenTheChestHasRareAndEpicOnes) {
  chest.extraRareChance = 0.3f;
  chest.extraEpicChance = 0;
  EXPECT_EQ(shop::BuyChestPanel::BuildDescriptionText(chest), "");
  chest.extraEpicChance = 0.1f;
  chest.extraGoldChance = 0.01f;
  chest.guarantedHeroPartsCount = 12;
  const std::string text = shop::BuyChestPanel::BuildDescriptionText(chest);
  EXPECT_NE(text.find("Up to 30 gold"), std::string::npos) << text;
  EXPECT_NE(text.find("12 hero copies"), std::string::npos) << text;
  EXPECT_NE(text.find("legendary"), std::string::npos) << "the gold chance has its own wording: " << text;
  EXPECT_EQ(text.find("<color_"), std::string::npos) << text;
  EXPECT_EQ(text.find('['), std::string::npos) << text;
}

// The price held exactly buys the chest: the crystals go, bought first, and the one roll reaches
// the opening; a price above the crystals held only opens the not-enough-crystals panel.
TEST_F(ChestShop, BuyingSpendsTheCrystalsAndHandsTheRollToTheOpeningOrReportsTheShortfall) {
  chest.cristallsCount = 130;
  PublishChestShop<shop::OnBuyChestButtonClick>(&chest);
  Click(Panel(), kBuy);
  EXPECT_FALSE(Panel().isShown());
  ASSERT_EQ(rewards.size(), 1u);
  ASSERT_EQ(rewards[0].size(), 1u);
  EXPECT_EQ(rewards[0][0].chest, &chest);
  EXPECT_EQ(bought, std::vector<const core::Chest*>{&chest});
  EXPECT_EQ(NetworkPrefs::GetInt("Crystals"), 0);
  EXPECT_EQ(NetworkPrefs::GetInt("CrystalsEarned"), 0);
  EXPECT_EQ(NetworkPrefs::GetInt("Gold"), 5 + rewards[0][0].reward.gold);
  EXPECT_EQ(short_, 0);

  NetworkPrefs::SetInt("CrystalsEarned", 129);
  shop::Crystals::UpdateCrystals();
  PublishChestShop<shop::OnBuyChestButtonClick>(&chest);
  Click(Panel(), kBuy);
  EXPECT_FALSE(Panel().isShown());
  EXPECT_EQ(short_, 1);
  EXPECT_EQ(rewards.size(), 1u);
  EXPECT_EQ(NetworkPrefs::GetInt("CrystalsEarned"), 129);
}

TEST_F(ChestShop, BigAdsChestViewShowsTheWatchedAdvertisementsWithoutABuyButton) {
  WatchAds(4);
  PublishChestShop<shop::OnBigAdsChestClickEvent>(&chest);
  ASSERT_TRUE(Panel().isShown());
  EXPECT_TRUE(ShownAt(Panel(), "content/frame/bigAdsChestPanel"));
  EXPECT_FALSE(ShownAt(Panel(), kBuy));
  EXPECT_FALSE(ShownAt(Panel(), "content/frame/okButton"));
  EXPECT_FLOAT_EQ(At(Panel(), "content/frame/bigAdsChestPanel/progress").gameObject().GetComponent<engine::Image>()->fillAmount(), 0.4f);
  EXPECT_EQ(TextAt(Panel(), "content/frame/bigAdsChestPanel/progressVal"), "4/10");
  const std::string tip = TextAt(Panel(), "content/frame/bigAdsChestPanel/tip");
  EXPECT_NE(tip.find("<color=#98DE12FF>big ads chest</color>"), std::string::npos) << tip;
}

// Below ten the tile shows the progress and its button describes the chest; from ten it claims:
// the chest opens and ten come off the count, the surplus kept.
TEST_F(ChestShop, BigAdsChestTileClaimsFromTenWatchedAndKeepsTheSurplus) {
  shop::BigAdsChest& tile = testing_support::InstantiatePanel<shop::BigAdsChest>("BigAdsChest");
  world.Step();
  WatchAds(9);
  EXPECT_FALSE(tile.claimShown());
  EXPECT_EQ(TextAt(tile, "button/progress/value"), "9/10");
  Click(tile, "button");
  ASSERT_EQ(bigAdsClicks.size(), 1u);
  EXPECT_EQ(bigAdsClicks[0], tile.chest());
  EXPECT_TRUE(opened.empty());

  WatchAds(1);
  EXPECT_TRUE(tile.claimShown()) << "the tenth advertisement turns the tile into a claim";
  WatchAds(3);
  Click(tile, "button");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], std::vector<std::string>{"BigAdsChest"});
  EXPECT_EQ(shop::BigAdsChestController::GetAdsWatched(), 3);
  EXPECT_EQ(NetworkPrefs::GetInt("BigChestAdsWatched"), 3);
  EXPECT_FALSE(tile.claimShown());
  EXPECT_EQ(TextAt(tile, "button/progress/value"), "3/10");
}

TEST_F(ChestShop, AdvertisementTilesHideWhereAdvertisementsAreOff) {
  engine::Singleton<backend::ADSController>::Get()->set_canShowAds(false);
  shop::BigAdsChest& tile = testing_support::InstantiatePanel<shop::BigAdsChest>("BigAdsChest");
  EXPECT_FALSE(tile.gameObject().activeSelf());
  engine::GameObject* ad = engine::Layouts::Instantiate("TreasureChestADSlot", nullptr);
  EXPECT_FALSE(ad->transform().Find("buyButton")->gameObject().activeSelf());
  engine::GameObject* crystal = engine::Layouts::Instantiate("TreasureChestSlot", nullptr);
  EXPECT_TRUE(crystal->transform().Find("buyButton")->gameObject().activeSelf());
}

}  // namespace
