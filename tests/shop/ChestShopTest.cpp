/*
 * Drives the chest purchase panel, the chest tiles and the free reward slot through published
 * events and pressed buttons, then checks the labels, the stored values and the events that come
 * back. ChestShop builds the shared scene and records those events; ShopClock adds a device clock
 * that tests can move, and AdChest and FreeSlot each put their own tile and recorders on top of
 * it. State passes between the steps through NetworkPrefs, so a stored value has to be written
 * before the component that resumes from it is created. Frames pass when a test steps or runs
 * world, so timer texts are read after such a run.
 */
#include <gtest/gtest.h>

#include <memory>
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
#include "src/shop/ChestRewardGenerator.h"
#include "src/shop/ChestShopEvents.h"
#include "src/shop/Crystals.h"
#include "src/shop/CrystalsEvents.h"
#include "src/shop/FreeRewardImages.h"
#include "src/shop/FreeRewardSlot.h"
#include "src/shop/GoldEvents.h"
#include "src/shop/ShopADSChestController.h"
#include "src/shop/TreasureChestADSlot.h"
#include "src/core/data/Chest.h"
#include "src/core/time/DeviceClock.h"
#include "src/events/GameEventChestEvents.h"
#include "src/events/GameEventChestShopSlot.h"
#include "src/core/time/TimeManager.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/ShopFixture.h"

namespace {

using backend::NetworkPrefs;

// Only the event type is named by the caller; the arguments are deduced and forwarded. An event
// without a payload, such as OnAdsWatchSuccessEvent, is published with an empty argument list.
template <class Event, class... Args>
void PublishChestShop(Args&&... args) {
  core::GlobalEventManager::Get().GetEvent<Event>().Publish(std::forward<Args>(args)...);
}

// The shop's store with English texts, the advertisement facade over its loaded stand-in and the
// big ads chest's count; records what the chest tiles and the panel publish.
struct ChestShop : testing_support::ShopFixture {
  ChestShop() {
    engine::Localization::SetCurrentLanguage("English");
    // Both advertisement components exist before the privacy acceptance is published below, so
    // neither is created after the event has gone out.
    engine::GameObject& ads = engine::GameObject::Create("Ads");
    ads.AddComponent<backend::AppLovinManager>();
    ads.AddComponent<backend::ADSController>();
    PublishChestShop<backend::OnPrivacyPolicyAcceptEvent>(true);
    engine::GameObject::Create("BigAds").AddComponent<shop::BigAdsChestController>().Init();
    // The recorders subscribe before the panel is created, so they also catch what is published
    // from its creation on.
    subs.Add<shop::OnChestsRewardsEvent>(this, &ChestShop::OnRewards);
    subs.Add<shop::OnChestBuyEvent>(this, &ChestShop::OnBought);
    subs.Add<shop::OnPurchaseForCrystalsFailEvent>(this, &ChestShop::OnShort);
    subs.Add<shop::OnOpenChestsEvent>(this, &ChestShop::OnOpenChests);
    subs.Add<shop::OnBigAdsChestClickEvent>(this, &ChestShop::OnBigAdsClick);
    panel = &testing_support::InstantiatePanel<shop::BuyChestPanel>("BuyChestPanel");
    // Gives the new panel its first frames before a test publishes to it.
    world.RunFor(0.1);
  }
  void OnRewards(const std::vector<shop::ChestRoll>& rolls) { rewards.push_back(rolls); }
  // The payload is a pointer and is kept as one, so tests compare which chest was bought, not its
  // contents.
  void OnBought(const core::Chest* const& chest) { bought.push_back(chest); }
  void OnShort() { ++short_; }
  void OnOpenChests(const std::vector<std::string>& chests) { opened.push_back(chests); }
  void OnBigAdsClick(const core::Chest* const& chest) { bigAdsClicks.push_back(chest); }

  shop::BuyChestPanel& Panel() { return *panel; }
  // The path is relative to root and must exist in the layout, because the result of Find is
  // dereferenced at once. The helpers below also need the matching component on the object found.
  engine::Transform& At(engine::Component& root, const std::string& path) { return *root.transform().Find(path); }
  std::string TextAt(engine::Component& root, const std::string& path) {
    return At(root, path).gameObject().GetComponent<engine::Text>()->text();
  }
  bool ShownAt(engine::Component& root, const std::string& path) { return At(root, path).gameObject().activeSelf(); }
  float YAt(engine::Component& root, const std::string& path) {
    return At(root, path).gameObject().GetComponent<engine::RectTransform>()->anchoredPosition().y;
  }
  // Runs the world past kButtonPress with 0.1 to spare, so that what the press sets off has
  // happened before the caller checks it.
  void Click(engine::Component& root, const std::string& path) {
    At(root, path).gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress + 0.1);
  }
  // Publishes the success event itself, so no video plays and no time passes. The controller
  // created in the constructor counts the events.
  void WatchAds(int count) {
    for (int i = 0; i < count; ++i) PublishChestShop<backend::OnAdsWatchSuccessEvent>();
  }

  shop::BuyChestPanel* panel = nullptr;
  // One entry for each event, each holding that event's list of rolls: rewards[0][0] is the first
  // roll of the first purchase.
  std::vector<std::vector<shop::ChestRoll>> rewards;
  std::vector<const core::Chest*> bought;
  std::vector<std::vector<std::string>> opened;
  std::vector<const core::Chest*> bigAdsClicks;
  int short_ = 0;
};

// Paths from the panel's root. The counter's text is a child of chestsLeftPanel, and it is the
// parent that is checked for being shown.
constexpr const char* kCounter = "content/frame/chestsLeftPanel/text";
constexpr const char* kDescription = "content/frame/descriptionPanel";
constexpr const char* kBuy = "content/frame/buyButton";

struct CounterCase {
  const char* name;
  int itemGuarantee;
  int opened;
  bool counterShown;
  // What must follow "Chests left: " at the end of the text; not used for a case whose counter is
  // hidden.
  const char* counterEnds;
};

// The purchase view counts the opens left to the guaranteed item and lifts the description and
// the buy button over the counter line; with no guarantee they stay at their places.
TEST_F(ChestShop, PurchaseViewCountsTheOpensLeftToTheGuaranteeAndPlacesItsPanels) {
  // The places are read before a view has been opened, so the expected positions are relative to
  // the layout. The case without a guarantee runs second on purpose: it passes only if the lift of
  // the first case is taken back, not added to.
  const float descriptionY = YAt(Panel(), kDescription);
  const float buyY = YAt(Panel(), kBuy);
  for (const CounterCase& c : {CounterCase{"ten opens, three done", 10, 3, true, "7"},
                               CounterCase{"no guarantee", 0, 3, false, ""}}) {
    SCOPED_TRACE(c.name);
    // With the hero guarantee at zero, the item guarantee alone decides the count.
    chest.guarantedHeroChestOpenCount = 0;
    chest.guarantedItemChestOpenCount = c.itemGuarantee;
    // Opens are stored per chest under its name with "_opens" added. With a guarantee of 10 and 3
    // opens stored, 10 - 3 = 7 are left.
    NetworkPrefs::SetInt(chest.chestName + "_opens", c.opened);
    PublishChestShop<shop::OnBuyChestButtonClick>(&chest);
    ASSERT_TRUE(Panel().isShown());
    const std::string counter = TextAt(Panel(), kCounter);
    EXPECT_EQ(ShownAt(Panel(), "content/frame/chestsLeftPanel"), c.counterShown);
    if (c.counterShown) {
      // Only the end of the text is compared, so that markup in front of it does not matter; the
      // next check makes sure the <color_gold> marker itself has been replaced.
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
  // A rare chance of 0.3 with an epic chance of 0 gives an empty text: one of the two is not
  // enough.
  chest.extraRareChance = 0.3f;
  chest.extraEpicChance = 0;
  EXPECT_EQ(shop::BuyChestPanel::BuildDescriptionText(chest), "");
  chest.extraEpicChance = 0.1f;
  // Even a chance as small as 0.01 adds the gold wording, and the 12 set below must turn up as "12
  // hero copies".
  chest.extraGoldChance = 0.01f;
  chest.guarantedHeroPartsCount = 12;
  const std::string text = shop::BuyChestPanel::BuildDescriptionText(chest);
  EXPECT_NE(text.find("Up to 30 gold"), std::string::npos) << text;
  EXPECT_NE(text.find("12 hero copies"), std::string::npos) << text;
  EXPECT_NE(text.find("legendary"), std::string::npos) << "the gold chance has its own wording: " << text;
  // The last two checks look for markers left unreplaced, either a "<color_" tag or a bracketed
  // placeholder.
  EXPECT_EQ(text.find("<color_"), std::string::npos) << text;
  EXPECT_EQ(text.find('['), std::string::npos) << text;
}

// The price held exactly buys the chest: the crystals go, bought first, and the one roll reaches
// the opening; a price above the crystals held only opens the not-enough-crystals panel.
TEST_F(ChestShop, BuyingSpendsTheCrystalsAndHandsTheRollToTheOpeningOrReportsTheShortfall) {
  // 130 is exactly what the wallet holds, since both balances end at 0 below. An equal price must
  // therefore be accepted.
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
  // The roll's gold is already in the store by now, on top of the 5 held before.
  EXPECT_EQ(NetworkPrefs::GetInt("Gold"), 5 + rewards[0][0].reward.gold);
  EXPECT_EQ(short_, 0);

  // Bought crystals are at 0 after the first purchase, so 129 earned leaves the wallet one short
  // of the price of 130. The store is written directly here, hence the call to UpdateCrystals
  // before the next purchase.
  NetworkPrefs::SetInt("CrystalsEarned", 129);
  shop::Crystals::UpdateCrystals();
  PublishChestShop<shop::OnBuyChestButtonClick>(&chest);
  Click(Panel(), kBuy);
  // The panel closes on a shortfall too; the difference lies in the event published, the unchanged
  // balance and the absence of a second roll.
  EXPECT_FALSE(Panel().isShown());
  EXPECT_EQ(short_, 1);
  EXPECT_EQ(rewards.size(), 1u);
  EXPECT_EQ(NetworkPrefs::GetInt("CrystalsEarned"), 129);
}

// The chest event's shop tile sells the event's chest through the shop's chest panel, whose
// purchase hands the roll to the chest opening.
TEST_F(ChestShop, TheChestEventTileSellsItsChestThroughTheChestPanel) {
  auto& tile = testing_support::InstantiatePanel<events::GameEventChestShopSlot>("GameEventChestShopSlot");
  // The tile gets one frame to hide itself before its state is checked.
  world.Step();
  EXPECT_FALSE(tile.gameObject().activeSelf()) << "hidden until its chest can be bought";
  auto event = std::make_shared<events::GameEventChestData>();
  event->eventName = "tkFrostChestEvent";
  event->shopSlotDescription = "tkFrostChestShopSlotDescription";
  // The event is already running and ends in 2 days, 3 hours and 30 minutes. The label drops the
  // minutes, so the half hour keeps "2 d 3 h left" true while the test runs.
  event->startDate = core::TimeManager::GetLocalTime().AddDays(-1);
  event->endDate = core::TimeManager::GetLocalTime().AddDays(2).AddHours(3).AddMinutes(30);
  event->chestConfig = core::Chest::Get("FrostChest");
  ASSERT_NE(event->chestConfig, nullptr);
  PublishChestShop<events::OnGameEventChestPurchaseAvailableEvent>(events::GameEventChestRef(event));
  world.Step();
  ASSERT_TRUE(tile.gameObject().activeSelf());
  EXPECT_EQ(TextAt(tile, "title"), "Frost chest");
  EXPECT_EQ(tile.priceLabel()->text(), "1200");
  EXPECT_EQ(tile.endsInLabel()->text(), "2 d 3 h left");
  // The term's backslash-n is a line break; the opens left to the chest's item guarantee fill it.
  EXPECT_EQ(tile.descriptionLabel()->text(),
            "Guaranteed hero\nin " + std::to_string(event->chestConfig->guarantedItemChestOpenCount) + " opens");

  // Covers the price of 1200 from earned crystals alone, so the purchase below does not depend on
  // what the fixture holds.
  NetworkPrefs::SetInt("CrystalsEarned", 1200);
  shop::Crystals::UpdateCrystals();
  Click(tile, "buyButton");
  ASSERT_TRUE(Panel().isShown());
  // The panel must show the very chest object of the event's configuration, and the same pointer
  // must come back with the roll and the purchase.
  EXPECT_EQ(Panel().chest(), event->chestConfig);
  Click(Panel(), kBuy);
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0][0].chest, event->chestConfig);
  EXPECT_EQ(bought, std::vector<const core::Chest*>{event->chestConfig});
}

TEST_F(ChestShop, InformationViewDescribesTheChestWithAnOkButtonInsteadOfABuyButton) {
  // The same 10 and 3 as in the purchase view again leave 7, but this view words the counter
  // differently.
  chest.guarantedItemChestOpenCount = 10;
  NetworkPrefs::SetInt(chest.chestName + "_opens", 3);
  PublishChestShop<shop::OnChestInfoClickEvent>(&chest);
  ASSERT_TRUE(Panel().isShown());
  EXPECT_EQ(TextAt(Panel(), kCounter), "Chest opens for a gold item: 7");
  EXPECT_FALSE(ShownAt(Panel(), kBuy));
  EXPECT_FALSE(ShownAt(Panel(), "content/frame/bigAdsChestPanel"));
  Click(Panel(), "content/frame/okButton");
  EXPECT_FALSE(Panel().isShown());
  // Closing by the OK button must not roll a reward.
  EXPECT_TRUE(rewards.empty());
}

TEST_F(ChestShop, BigAdsChestViewShowsTheWatchedAdvertisementsWithoutABuyButton) {
  // Four of the ten advertisements needed give a bar filled to 4 / 10 = 0.4 and the text "4/10".
  WatchAds(4);
  PublishChestShop<shop::OnBigAdsChestClickEvent>(&chest);
  ASSERT_TRUE(Panel().isShown());
  EXPECT_TRUE(ShownAt(Panel(), "content/frame/bigAdsChestPanel"));
  EXPECT_FALSE(ShownAt(Panel(), kBuy));
  EXPECT_FALSE(ShownAt(Panel(), "content/frame/okButton"));
  EXPECT_FLOAT_EQ(At(Panel(), "content/frame/bigAdsChestPanel/progress").gameObject().GetComponent<engine::Image>()->fillAmount(), 0.4f);
  EXPECT_EQ(TextAt(Panel(), "content/frame/bigAdsChestPanel/progressVal"), "4/10");
  const std::string tip = TextAt(Panel(), "content/frame/bigAdsChestPanel/tip");
  // The chest's name has to arrive inside finished colour markup, with no placeholder in its
  // stead.
  EXPECT_NE(tip.find("<color=#98DE12FF>big ads chest</color>"), std::string::npos) << tip;
}

// Below ten the tile shows the progress and its button describes the chest; from ten it claims:
// the chest opens and ten come off the count, the surplus kept.
TEST_F(ChestShop, BigAdsChestTileClaimsFromTenWatchedAndKeepsTheSurplus) {
  shop::BigAdsChest& tile = testing_support::InstantiatePanel<shop::BigAdsChest>("BigAdsChest");
  world.Step();
  // One below the threshold: the press must still describe the chest and open nothing.
  WatchAds(9);
  EXPECT_FALSE(tile.claimShown());
  EXPECT_EQ(TextAt(tile, "button/progress/value"), "9/10");
  Click(tile, "button");
  ASSERT_EQ(bigAdsClicks.size(), 1u);
  // The event carries the tile's own chest, which is what the panel then describes.
  EXPECT_EQ(bigAdsClicks[0], tile.chest());
  EXPECT_TRUE(opened.empty());

  WatchAds(1);
  EXPECT_TRUE(tile.claimShown()) << "the tenth advertisement turns the tile into a claim";
  // Three more make 13. The claim takes off 10, so 3 stay towards the next chest.
  WatchAds(3);
  Click(tile, "button");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], std::vector<std::string>{"BigAdsChest"});
  // The controller's count and the stored one are checked separately, because a surplus kept only
  // in memory would be lost at the next start.
  EXPECT_EQ(shop::BigAdsChestController::GetAdsWatched(), 3);
  EXPECT_EQ(NetworkPrefs::GetInt("BigChestAdsWatched"), 3);
  EXPECT_FALSE(tile.claimShown());
  EXPECT_EQ(TextAt(tile, "button/progress/value"), "3/10");
}

TEST_F(ChestShop, AdvertisementTilesHideWhereAdvertisementsAreOff) {
  // Switched off before the tiles are created, and no frame runs before the checks, so the tiles
  // must read the setting while they are being instantiated.
  engine::Singleton<backend::ADSController>::Get()->set_canShowAds(false);
  shop::BigAdsChest& tile = testing_support::InstantiatePanel<shop::BigAdsChest>("BigAdsChest");
  EXPECT_FALSE(tile.gameObject().activeSelf());
  engine::GameObject* ad = engine::Layouts::Instantiate("TreasureChestADSlot", nullptr);
  EXPECT_FALSE(ad->transform().Find("buyButton")->gameObject().activeSelf());
  // The counterpart sold for crystals keeps its button, which shows that only the advertisement
  // offers are affected.
  engine::GameObject* crystal = engine::Layouts::Instantiate("TreasureChestSlot", nullptr);
  EXPECT_TRUE(crystal->transform().Find("buyButton")->gameObject().activeSelf());
}

// The device clock, moved on by Later; put back when the test ends.
struct ShopClock : ChestShop {
  // The shift is held by a singleton and not by the fixture. This destructor runs before that of
  // ChestShop, so the clock is put back while the scene still exists.
  ~ShopClock() override { engine::Singleton<core::DeviceClock>::Get().set_shift(engine::TimeSpan::Zero); }
  void Later(engine::TimeSpan span) {
    // set_shift takes the whole distance from the real clock, so the steps are summed here: 23 h
    // 58 min and then 2 min make a shift of 24 h.
    shift += span;
    engine::Singleton<core::DeviceClock>::Get().set_shift(shift);
  }
  // Local time as Unix seconds, the form in which ChestADSTime is stored. Tests must use the same
  // form when they write or compare that value.
  static std::int64_t LocalUnixNow() { return core::TimeManager::GetUnixTimeSeconds(core::TimeManager::GetLocalTime()); }
  engine::TimeSpan shift;
};

// The advertisement chest's controller loaded from the store, with its tile in the shop.
struct AdChest : ShopClock {
  AdChest() { subs.Add<shop::OnOpenChestEvent>(this, &AdChest::OnOpened); }
  // Kept out of the constructor so that a test can store a cooldown first. The order matters: the
  // controller exists when the store reports ready, and the tile is created after that.
  void Load() {
    engine::GameObject::Create("AdChest").AddComponent<shop::ShopADSChestController>();
    PublishChestShop<core::LoginNetPrefsReadyEvent>();
    tile = &testing_support::InstantiatePanel<shop::TreasureChestADSlot>("TreasureChestADSlot");
    world.Step();
  }
  void OnOpened(const std::string& chest) { chests.push_back(chest); }
  // The tile's button, then the stand-in's video to its end.
  void Watch() {
    // During a cooldown the press has no effect and this only lets time pass.
    Click(*tile, "buyButton");
    world.RunFor(2.0);
  }
  std::string Time() { return tile->timeText(); }

  shop::TreasureChestADSlot* tile = nullptr;
  std::vector<std::string> chests;
};

TEST_F(AdChest, AnAccountsFirstTwoChestsComeAtOnceAndTheThirdStartsADaysCooldown) {
  Load();
  ASSERT_TRUE(tile->buttonInteractable());
  Watch();
  EXPECT_EQ(chests, std::vector<std::string>{"AsdChest"});
  // The count is of chests still free of a wait: a new account goes from 2 to 1 to 0.
  EXPECT_EQ(NetworkPrefs::GetInt("ChestADSCount"), 1);
  Watch();
  EXPECT_EQ(NetworkPrefs::GetInt("ChestADSCount"), 0);
  // Reaching 0 does not start the cooldown. The button stays usable and no start time is stored
  // until the third chest is taken.
  EXPECT_FALSE(NetworkPrefs::HasKey("ChestADSTime"));
  EXPECT_TRUE(tile->buttonInteractable());

  Watch();
  EXPECT_EQ(chests.size(), 3u);
  // The start is stored while Watch is still running the world, so a few seconds may have passed
  // since.
  EXPECT_NEAR(static_cast<double>(NetworkPrefs::GetLong("ChestADSTime")), static_cast<double>(LocalUnixNow()), 3.0);
  EXPECT_FALSE(tile->buttonInteractable());
  // Seconds are dropped from the text, so a day that has just begun already reads 23h 59min.
  EXPECT_EQ(Time(), "23h 59min");

  // A press while cooling down shows no video.
  Watch();
  EXPECT_EQ(chests.size(), 3u);
  EXPECT_FALSE(tile->buttonInteractable());
  // Together with the seconds already played this leaves a little under two minutes, shown as "0h
  // 1min". The next two minutes bring the shift to a full day.
  Later(engine::TimeSpan(23, 58, 0));
  // The tile needs some running time to refresh its text and button after the clock has jumped.
  world.RunFor(1.5);
  EXPECT_FALSE(tile->buttonInteractable());
  EXPECT_EQ(Time(), "0h 1min");
  Later(engine::TimeSpan(0, 2, 0));
  world.RunFor(1.5);
  EXPECT_TRUE(tile->buttonInteractable());
  EXPECT_EQ(Time(), "");
  Watch();
  EXPECT_EQ(chests.size(), 4u);
}

struct StoredCooldownCase {
  const char* name;
  engine::TimeSpan startedAgo;  // negative: the clock was set back past the start
  const char* shown;
  engine::TimeSpan over;        // when the chest is back
};

// A cooldown stored before a restart goes on from its start; a clock set back makes it no longer
// than a day.
TEST_F(AdChest, AStoredCooldownResumesFromItsStartAndNeverLastsMoreThanADay) {
  for (const StoredCooldownCase& c :
       {StoredCooldownCase{"started 20 h ago", engine::TimeSpan(20, 0, 0), "3h 59min", engine::TimeSpan(4, 0, 5)},
        StoredCooldownCase{"clock set back 5 h", -engine::TimeSpan(5, 0, 0), "23h 59min", engine::TimeSpan(24, 0, 5)}}) {
    SCOPED_TRACE(c.name);
    NetworkPrefs::SetInt("ChestADSCount", 0);
    // The start is counted from the clock as it stands, so the shift left by the case before does
    // not matter. A negative startedAgo puts the start in the future: 5 h ahead would mean a wait
    // of 29 h if it were not held to 24 h.
    NetworkPrefs::SetLong("ChestADSTime", LocalUnixNow() - static_cast<std::int64_t>(c.startedAgo.TotalSeconds()));
    Load();
    EXPECT_FALSE(tile->buttonInteractable());
    EXPECT_EQ(Time(), c.shown);
    // Stops ten seconds short of the expected end. Started 20 h ago, the chest is due after 4 h:
    // at 3:59:55 it must still wait, and at 4:00:05 it must be back.
    Later(c.over - engine::TimeSpan(0, 0, 10));
    world.RunFor(1.5);
    EXPECT_FALSE(tile->buttonInteractable());
    Later(engine::TimeSpan(0, 0, 10));
    world.RunFor(1.5);
    EXPECT_TRUE(tile->buttonInteractable());
    // The controller and the tile are both removed, with a frame for the removal to take effect,
    // so that the next case loads from the store like a new start.
    engine::Destroy(shop::ShopADSChestController::Get()->gameObject());
    engine::Destroy(tile->gameObject());
    world.Step();
  }
}

// The free reward slot over the shipped table: gold 150, crystals 10, the free chest.
struct FreeSlot : ShopClock {
  FreeSlot() {
    subs.Add<shop::OnGoldRewardEventGet>(this, &FreeSlot::OnGold);
    subs.Add<shop::OnCrystalsRewardEventGet>(this, &FreeSlot::OnCrystals);
    subs.Add<shop::OnOpenChestEvent>(this, &FreeSlot::OnChest);
  }
  // The cooldown is set after creation but before the first frame, so that the countdown starts
  // out with this length.
  void Build(ui::TimeStampCooldown cooldown) {
    slot = &testing_support::InstantiatePanel<shop::FreeRewardSlot>("FreeRewardSlot");
    slot->set_cooldown(cooldown);
    world.Step();
  }
  // Has to run before Build, which creates the slot that resumes from these two values.
  void Stored(int index, const std::string& start) {
    NetworkPrefs::SetInt("FreeRewardIndex", index);
    NetworkPrefs::SetString("FreeRewardStartTimerTime", start);
  }
  // Uses the format the slot reads back. A negative number gives a start in the future, as after a
  // clock set back.
  static std::string HoursAgo(int hours) {
    return (core::TimeManager::GetLocalTime() - engine::TimeSpan(hours, 0, 0)).ToString("M/d/yyyy h:mm:ss tt");
  }
  // Every amount is kept, but only the latest spread.
  void OnGold(const shop::GoldRewardArgs& args) { gold.push_back(args.amount); spread = args.spread; }
  void OnCrystals(const shop::CrystalsRewardArgs& args) { crystals.push_back(args.count); }
  void OnChest(const std::string& chest) { chests.push_back(chest); }

  shop::FreeRewardSlot* slot = nullptr;
  std::vector<int> gold;
  std::vector<int> crystals;
  std::vector<std::string> chests;
  float spread = 0;
};

struct FreeSlotCase {
  const char* name;
  ui::TimeStampCooldown cooldown;
  int index;  // -1: none stored
  std::string start;
  bool claimable;
  const char* shown;
};

TEST_F(FreeSlot, CountdownResumesFromTheStoredStartOrStartsAfreshOnWhatDoesNotRead) {
  // The first two fields are days and hours: this is four hours, and {1, 2, 0, 0} below is 26
  // hours. Its text reads "25h 59min", so days are folded into the hours.
  const ui::TimeStampCooldown fourHours{0, 4, 0, 0};
  // The fresh account first: nothing is stored yet.
  for (const FreeSlotCase& c : {
           FreeSlotCase{"a fresh account", fourHours, -1, "", false, "3h 59min"},
           FreeSlotCase{"4 h started 5 h ago", fourHours, 0, HoursAgo(5), true, ""},
           FreeSlotCase{"1 day 2 h just started", {1, 2, 0, 0}, 0, HoursAgo(0), false, "25h 59min"},
           FreeSlotCase{"an index past the table", fourHours, 7, HoursAgo(5), false, "3h 59min"},
           FreeSlotCase{"a start that does not read", fourHours, 1, "yesterday", false, "3h 59min"},
           FreeSlotCase{"a clock set back past the start", fourHours, 1, HoursAgo(-3), false, "3h 59min"},
       }) {
    SCOPED_TRACE(c.name);
    // Index -1 writes nothing, which leaves the store as a fresh account has it.
    if (c.index >= 0) Stored(c.index, c.start);
    Build(c.cooldown);
    world.RunFor(0.5);
    EXPECT_EQ(slot->claimable(), c.claimable);
    EXPECT_EQ(slot->timeText(), c.shown);
    ASSERT_NE(slot->currentReward(), nullptr);
    // Whatever was stored, the index must end up inside the table of three. The 7 is replaced, and
    // its start is dropped too: five hours ago would otherwise have been claimable.
    const int index = NetworkPrefs::GetInt("FreeRewardIndex");
    EXPECT_TRUE(index >= 0 && index < 3) << index;
    engine::DateTime start;
    // This also covers the start stored as "yesterday", which must have been overwritten by a
    // readable one.
    EXPECT_TRUE(engine::DateTime::TryParseExact(NetworkPrefs::GetString("FreeRewardStartTimerTime"), "M/d/yyyy h:mm:ss tt", start))
        << "the start is kept as text that reads back";
    engine::Destroy(slot->gameObject());
    world.Step();
  }
}

// The time away counts: back from a pause the countdown goes on from its stored start.
TEST_F(FreeSlot, ACountdownGoesOnFromItsStartAfterAPause) {
  Stored(0, HoursAgo(0));
  Build({0, 4, 0, 0});
  world.RunFor(1.5);
  // The clock moves between the two calls while no frame runs, so the slot meets the lost two
  // hours only on its return: 4 h less 2 h and a few seconds reads "1h 59min".
  slot->OnApplicationPause(true);
  Later(engine::TimeSpan(2, 0, 0));
  slot->OnApplicationPause(false);
  world.RunFor(1.5);
  EXPECT_EQ(slot->timeText(), "1h 59min");
}

struct ClaimCase {
  const char* name;
  // Position in the reward table. The fields after it give what that reward grants; 0 or null
  // means that no such event may arrive.
  int index;
  int gold;
  int crystals;
  const char* chest;
  const char* picture;
};

// A claim grants the waiting reward (gold flown by the wallet; crystals stored as earned and
// flown; the free chest opened), draws the next one and starts a full countdown; a press during
// the countdown does nothing.
TEST_F(FreeSlot, AClaimGrantsTheWaitingRewardAndStartsAFullCountdown) {
  for (const ClaimCase& c : {ClaimCase{"gold", 0, 150, 0, nullptr, "gold"}, ClaimCase{"crystals", 1, 0, 10, nullptr, "crystals"},
                             ClaimCase{"chest", 2, 0, 0, "freeRewardChest", "chest"}}) {
    SCOPED_TRACE(c.name);
    // The recorders belong to the fixture and would carry the grants of the case before into this
    // one.
    gold.clear();
    crystals.clear();
    chests.clear();
    // Read before the claim, because the balance carries over from case to case.
    const int earned = NetworkPrefs::GetInt("CrystalsEarned");
    // Five hours into a four-hour cooldown makes the reward claimable at once.
    Stored(c.index, HoursAgo(5));
    Build({0, 4, 0, 0});
    // Checked before the claim, which draws the next reward and may change the picture.
    EXPECT_EQ(slot->transform().Find("images")->gameObject().GetComponent<shop::FreeRewardImages>()->shown(), c.picture);
    ASSERT_TRUE(slot->claimable());
    Click(*slot, "getRewardButton");
    EXPECT_EQ(gold, c.gold ? std::vector<int>{c.gold} : std::vector<int>{});
    // Checked only for gold, since the other rewards do not set the spread.
    if (c.gold) EXPECT_FLOAT_EQ(spread, 30);
    EXPECT_EQ(crystals, c.crystals ? std::vector<int>{c.crystals} : std::vector<int>{});
    EXPECT_EQ(NetworkPrefs::GetInt("CrystalsEarned"), earned + c.crystals);
    EXPECT_EQ(chests, c.chest ? std::vector<std::string>{c.chest} : std::vector<std::string>{});
    EXPECT_FALSE(slot->claimable());
    EXPECT_EQ(slot->timeText(), "3h 59min");
    Click(*slot, "getRewardButton");
    // The sum over the three recorders is 1 after two presses, so the second granted nothing of
    // any kind.
    EXPECT_EQ(gold.size() + crystals.size() + chests.size(), 1u) << "nothing while counting down";
    engine::Destroy(slot->gameObject());
    world.Step();
  }
}

}  // namespace
