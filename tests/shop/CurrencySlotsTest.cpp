/*
 * Plays the shop's gold and crystal sections from button press to stored balance, including failed
 * prices, cancelled purchases and the three advertisements that come back after a cooldown.
 * CurrencyShop's Build loads a store, sets the game clock and creates the components and panels;
 * Restarted tears that down and calls Build again with the kept store and a later time. Tests open
 * the shop first, because its buttons answer only then, and run world after a press before they
 * read the results. The countdown checks tie the pieces together: the count and start time written
 * before a restart decide what the new slot shows.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Context.h"
#include "engine/DateTime.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/AdsMediationSdk.h"
#include "services/PurchaseStore.h"
#include "src/backend/services/ADSController.h"
#include "src/backend/services/AdsEvents.h"
#include "src/backend/services/AppLovinManager.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/NetworkPrefsState.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/core/time/TimeManager.h"
#include "src/shop/CrystalsEvents.h"
#include "src/shop/CrystalsShopSlot.h"
#include "src/shop/CurrencyShopSlotsData.h"
#include "src/shop/Gold.h"
#include "src/shop/GoldEvents.h"
#include "src/shop/GoldShopSlotAds.h"
#include "src/shop/NotEnoughCrystalsPanel.h"
#include "src/shop/NotEnoughResourcesPanel.h"
#include "src/shop/PurchaseEvents.h"
#include "src/shop/ShopButton.h"
#include "src/shop/ShopEvents.h"
#include "src/shop/ShopTabs.h"
#include "src/shop/ShopWindow.h"
#include "src/ui/menu/LeftMenu.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;
using engine::DateTime;
using engine::Json;
using engine::TimeSpan;
using shop::GoldShopSlotAds;
using shop::ShopWindow;

// Where the game clock starts, in Unix seconds. A fixed value keeps the tests independent of the
// real date.
constexpr std::int64_t kServerNow = 1'760'000'000;

// Takes no arguments, so an instance such as PublishShopEvent<shop::OnPurchaseForGoldFailEvent>
// fits a plain function pointer in a table of cases.
template <class Event>
void PublishShopEvent() {
  core::GlobalEventManager::Get().GetEvent<Event>().Publish();
}

// The menu's shop with its currency sections, its not-enough panels, the shop button and an
// advertisement front, over a loaded store and a game clock that quarter-second frames move on.
class CurrencyShop : public ::testing::Test {
 protected:
  // 30 bought and 100 earned crystals make a wallet of 130, which the expected values in the tests
  // build on.
  CurrencyShop() { Build(Json{{"Crystals", 30}, {"CrystalsEarned", 100}, {"Gold", 5}}); }

  // The application closed and opened again laterBy after now; the server kept the store.
  void Restarted(TimeSpan laterBy, std::optional<Json> prefs = std::nullopt) {
    // The time and the store are both read before world.Restart, as they belong to the client that
    // it ends.
    const std::int64_t at = core::TimeManager::GetUtcNow().ToUnixSeconds() + static_cast<std::int64_t>(laterBy.TotalSeconds());
    const Json kept = prefs ? *prefs : engine::ClientStatic<backend::NetworkPrefsState>().prefs;
    // The subscriptions go first, while the event manager they were made with is still there.
    subs.reset();
    world.Restart(0);
    // The scope on the old client is closed before one is opened on the restarted client.
    restartScope.reset();
    restartScope.emplace(world.client(0));
    // From zero, the counters show only what the new start publishes.
    goldAdsActive = 0;
    animationEnds = 0;
    Build(kept, at);
  }

  void Build(Json prefs, std::int64_t serverNow = kServerNow) {
    core::GlobalEventManager::Get();  // outlives the store's queue
    // Set before any component is created, so that the slot measures its stored start against the
    // right time from the beginning.
    core::TimeManager::SetServerTime(serverNow);
    engine::Localization::SetCurrentLanguage("English");
    testing_support::LoadStore("a", std::move(prefs));
    engine::GameObject::Create("NetworkPrefs").AddComponent<NetworkPrefs>();
    // Repeated at every start, so that an outcome of Skip does not carry over a restart.
    services::AdsMediationSdk::Get().SetShowOutcome(services::AdsMediationSdk::ShowOutcome::Finish);
    engine::GameObject& ads = engine::GameObject::Create("Ads");
    ads.AddComponent<backend::AppLovinManager>();
    ads.AddComponent<backend::ADSController>();
    core::GlobalEventManager::Get().GetEvent<backend::OnPrivacyPolicyAcceptEvent>().Publish(true);
    // The recorders must be in place before the window is created: its gold slot announces waiting
    // advertisements during start-up, and tests expect that event to be counted.
    subs.emplace();
    subs->Add<shop::OnGoldAdsActiveEvent>(this, &CurrencyShop::OnGoldAdsActive);
    subs->Add<shop::OnInAppPurchaseAnimationEndEvent>(this, &CurrencyShop::OnAnimationEnd);
    testing_support::InstantiatePanel<shop::Gold>("Gold");
    shopButton = engine::Layouts::Find(&testing_support::InstantiatePanel<ui::LeftMenu>("LeftMenu").gameObject(), "shopButton")
                     ->gameObject()
                     .GetComponent<shop::ShopButton>();
    // The window gets a parent of known size, 1280 by 720, for its layout and section offsets.
    engine::GameObject& screen = engine::GameObject::Create<engine::RectTransform>("Screen");
    dynamic_cast<engine::RectTransform&>(screen.transform()).set_sizeDelta({1280, 720});
    window = &testing_support::InstantiatePanel<ShopWindow>("ShopWindow", &screen.transform());
    crystalsPanel = &testing_support::InstantiatePanel<shop::NotEnoughCrystalsPanel>("NotEnoughCrystalsPanel");
    goldPanel = &testing_support::InstantiatePanel<shop::NotEnoughResourcesPanel>("NotEnoughResourcesPanel");
    slot = Find("Viewport/content/resources/goldForAds").gameObject().GetComponent<GoldShopSlotAds>();
    // Lets the start-up finish, so that a test begins with counts, marks and timers already
    // settled.
    world.RunFor(1.5);
  }

  // The shop's buttons answer only while it is open, and only in the section in view.
  template <class Event = shop::OnGoldPanelPressed>
  void OpenShop() {
    // The event decides which section comes into view: the default one serves the gold slots,
    // OnOpenShopResourcesEvent the crystal packs.
    PublishShopEvent<Event>();
    world.RunFor(2.0);
  }
  // The path starts at the window and must exist. Where a missing slot should be a readable
  // failure, a test calls Find on the transform itself and checks the pointer.
  engine::Transform& Find(const std::string& path) const { return *window->transform().Find(path); }
  void Press(engine::Transform& at) {
    at.gameObject().GetComponent<engine::Button>()->Press();
    // Long enough for the press and what follows it. A test that has to catch an earlier moment
    // presses the button component directly instead.
    world.RunFor(2.0);
  }
  // The store stand-in and the advertisement answer within a few frames.
  void Watch() {
    // With the two seconds inside Press, a watch takes five seconds of game time, and checks on
    // the stored start have to allow for that.
    Press(Find("Viewport/content/resources/goldForAds/buyButton"));
    world.RunFor(3.0);
  }
  float Offset() const { return window->contentRectTransform()->anchoredPosition().x; }
  // The expected offset comes from the window's own calculation for that section, so a change in
  // the layout does not break the tests.
  float SectionOffset(const char* section) const {
    return window->SectionOffset(*Find(std::string("Viewport/content/") + section).gameObject().GetComponent<engine::RectTransform>());
  }
  static DateTime StoredStart() {
    DateTime start;
    // A start that does not read is recorded as a failure and the default date is returned. ASSERT
    // cannot be used here, because it needs a function that returns void.
    EXPECT_TRUE(DateTime::TryParseExact(NetworkPrefs::GetString(GoldShopSlotAds::kStartTimeKey),
                                        GoldShopSlotAds::kTimeFormat, start));
    return start;
  }
  void OnGoldAdsActive() { ++goldAdsActive; }
  void OnAnimationEnd() { ++animationEnds; }

  // One client with frames of 0.25 s. Members are destroyed in reverse order, so the subscriptions
  // go first, then the scopes, and the world they rely on last.
  testing_support::TestWorld world{1, 0.25f};
  engine::ContextScope scope{world.client(0)};
  // Empty until the first restart; from then on it covers the scope above.
  std::optional<engine::ContextScope> restartScope;
  std::optional<core::Subscriptions> subs;
  // Build sets this pointer and the ones below anew, so a test must read them again after
  // Restarted and not keep a copy.
  ShopWindow* window = nullptr;
  shop::ShopButton* shopButton = nullptr;
  shop::NotEnoughCrystalsPanel* crystalsPanel = nullptr;
  shop::NotEnoughResourcesPanel* goldPanel = nullptr;
  GoldShopSlotAds* slot = nullptr;
  int goldAdsActive = 0;
  int animationEnds = 0;
};

TEST_F(CurrencyShop, AFailedPriceSendsToTheSectionThatSellsItsCurrencyWithTheResourcesTabLit) {
  struct Case {
    const char* currency;
    void (*fail)();
    const char* section;
  };
  const Case cases[] = {{"crystals", &PublishShopEvent<shop::OnPurchaseForCrystalsFailEvent>, "crystals"},
                        {"gold", &PublishShopEvent<shop::OnPurchaseForGoldFailEvent>, "resources"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.currency);
    // Window, scroll position and tab are all moved away from the expected result, so that the
    // second case cannot pass on what the first one left behind.
    window->Hide();
    window->contentRectTransform()->set_anchoredPosition({0, 0});
    window->tabs()->ShowSpecialOffers();
    // The two panels have different types, so one branch is cast to the shared base to give the
    // conditional a common type.
    shop::NotEnoughPanel& panel = c.section == std::string("crystals") ? static_cast<shop::NotEnoughPanel&>(*crystalsPanel)
                                                                        : *goldPanel;
    shop::NotEnoughPanel& other = &panel == crystalsPanel ? static_cast<shop::NotEnoughPanel&>(*goldPanel) : *crystalsPanel;
    c.fail();
    c.fail();
    EXPECT_TRUE(panel.isShown()) << "a second failure leaves it open";
    EXPECT_FALSE(other.isShown());
    EXPECT_EQ(shop::NotEnoughCrystalsPanel::IsOpen(), &panel == crystalsPanel);

    Press(*panel.transform().Find("frame/toShopButton"));
    EXPECT_FALSE(panel.isShown());
    EXPECT_FALSE(shop::NotEnoughCrystalsPanel::IsOpen());
    EXPECT_FALSE(shop::NotEnoughResourcesPanel::IsOpen());
    EXPECT_TRUE(ShopWindow::IsOpen());
    EXPECT_FLOAT_EQ(Offset(), SectionOffset(c.section));
    // Both sections lie under the same tab, so the index is the same for crystals and gold.
    EXPECT_EQ(window->tabs()->activeTab(), 4);
  }
  // The close button only closes.
  PublishShopEvent<shop::OnPurchaseForGoldFailEvent>();
  // The window is still open from the last case. It is hidden first, so that finding it closed at
  // the end shows that the close button did not open it.
  window->Hide();
  Press(*goldPanel->transform().Find("frame/closeButton"));
  EXPECT_FALSE(goldPanel->isShown());
  EXPECT_FALSE(ShopWindow::IsOpen());
}

TEST_F(CurrencyShop, GoldForCrystalsSpendsBoughtCrystalsFirstOrOpensTheCrystalsPanel) {
  const auto& data = shop::CurrencyShopSlotsData::Get();
  const auto* cheap = data.FindGoldSlot("goldSlot1");
  const auto* dear = data.FindGoldSlot("goldSlot3");
  ASSERT_TRUE(cheap && dear);
  // The expected balances hold only for these price ranges: above 30 the purchase has to draw on
  // earned crystals as well, and above 130 it has to fail.
  ASSERT_GT(cheap->price, 30) << "this store's bought crystals do not cover it alone";
  ASSERT_GT(dear->price, 130) << "nor the whole wallet this one";
  // The layout's slots and the data's entries are the same ones.
  for (const auto& entry : data.goldSlots) {
    engine::Transform* at = window->transform().Find("Viewport/content/resources/" + entry.name);
    ASSERT_NE(at, nullptr) << entry.name;
    EXPECT_TRUE(at->gameObject().activeSelf()) << entry.name;
  }
  for (const int pack : shop::CrystalsShopSlot::kPacks) EXPECT_NE(data.FindPack(pack), nullptr) << pack;

  OpenShop();
  // The refused purchase runs first, while the wallet is still full, and must leave all three
  // balances untouched.
  Press(Find("Viewport/content/resources/goldSlot3/buyButton"));
  EXPECT_TRUE(crystalsPanel->isShown());
  EXPECT_EQ(NetworkPrefs::GetInt("Crystals"), 30);
  EXPECT_EQ(NetworkPrefs::GetInt("CrystalsEarned"), 100);
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 5);

  Press(*crystalsPanel->transform().Find("frame/closeButton"));
  Press(Find("Viewport/content/resources/goldSlot1/buyButton"));
  EXPECT_FALSE(crystalsPanel->isShown());
  EXPECT_EQ(NetworkPrefs::GetInt("Crystals"), 0);
  // The 30 bought crystals go first and the rest comes from the 100 earned: 100 - (price - 30) =
  // 130 - price.
  EXPECT_EQ(NetworkPrefs::GetInt("CrystalsEarned"), 130 - cheap->price);
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 5 + cheap->gold) << "stored once, by the transaction";
  EXPECT_EQ(Find("Viewport/content/resources/goldSlot1/gold").gameObject().GetComponent<engine::Text>()->text(),
            std::to_string(cheap->gold));
}

TEST_F(CurrencyShop, ACrystalPackIsGrantedAfterTheStoreAndEndsItsAnimationLater) {
  EXPECT_EQ(Find("Viewport/content/crystals/pack500/buyButton/price").gameObject().GetComponent<engine::Text>()->text(),
            "4.99$");
  OpenShop<shop::OnOpenShopResourcesEvent>();
  // Pressed directly, because Press would run two seconds and pass the end of the animation that
  // is timed below.
  Find("Viewport/content/crystals/pack500/buyButton").gameObject().GetComponent<engine::Button>()->Press();
  // 30 + 500 = 530. The run stops on the frame that sees the grant, which makes it the zero point
  // for the timing.
  ASSERT_TRUE(world.RunUntil([] { return NetworkPrefs::GetInt("Crystals") == 530; }, 2.0));
  EXPECT_FALSE(ShopWindow::IsInAppBuying());
  // Nothing may have ended 1.25 s after the grant; after another 0.5 s, at 1.75 s, the end must
  // have come exactly once.
  world.RunFor(1.25);
  EXPECT_EQ(animationEnds, 0) << "only 1.5 s after the grant";
  world.RunFor(0.5);
  EXPECT_EQ(animationEnds, 1);

  services::PurchaseStore::Get().set_result(services::PurchaseStore::Result::Cancelled);
  Press(Find("Viewport/content/crystals/pack80/buyButton"));
  world.RunFor(2.0);
  // A cancelled purchase changes no balance, clears the buying flag and plays no animation.
  EXPECT_EQ(NetworkPrefs::GetInt("Crystals"), 530);
  EXPECT_FALSE(ShopWindow::IsInAppBuying());
  EXPECT_EQ(animationEnds, 1);
}

TEST_F(CurrencyShop, ThreeWatchedAdvertisementsWaitOneWholeCooldownAlsoAcrossARestart) {
  // Copied out of the slot, since the slot object is replaced at each restart while this value is
  // needed to the end.
  const TimeSpan cooldown = slot->cooldown();
  const int gold = shop::CurrencyShopSlotsData::Get().goldForAds.gold;
  // A new account: the three are there, and marked on the shop button and the resources tab.
  EXPECT_EQ(slot->adsCount(), 3);
  EXPECT_EQ(goldAdsActive, 1);
  EXPECT_TRUE(shopButton->goldAdShown());
  EXPECT_TRUE(window->tabs()->resourcesAlertShown());
  EXPECT_EQ(slot->counter()->text(), "3");

  OpenShop();
  // A skipped advertisement pays nothing and keeps the count.
  services::AdsMediationSdk::Get().SetShowOutcome(services::AdsMediationSdk::ShowOutcome::Skip);
  Watch();
  EXPECT_EQ(slot->adsCount(), 3);
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 5);
  // A skipped advertisement must not start the cooldown either, so no start time is stored.
  EXPECT_FALSE(NetworkPrefs::HasKey(GoldShopSlotAds::kStartTimeKey));
  services::AdsMediationSdk::Get().SetShowOutcome(services::AdsMediationSdk::ShowOutcome::Finish);
  for (int left : {2, 1, 0}) {
    Watch();
    EXPECT_EQ(slot->adsCount(), left);
    // The count is stored after each watch, not only at the end; a restart in between resumes from
    // it.
    EXPECT_EQ(NetworkPrefs::GetInt(GoldShopSlotAds::kCountKey), left);
  }
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 5 + 3 * gold);
  const DateTime lastWatch = StoredStart();
  // Watch itself runs five seconds after the press, which is the most that can have passed since
  // the stored start.
  EXPECT_LE((core::TimeManager::GetLocalTime() - lastWatch).TotalSeconds(), 5.0);
  EXPECT_GT(slot->timeRemain(), cooldown - TimeSpan::FromSeconds(10)) << "every watch restarts the whole cool-down";
  EXPECT_FALSE(slot->adsObj()->activeSelf());
  ASSERT_TRUE(slot->timerText()->gameObject().activeSelf());
  // Read once, so that the hours and minutes of the expected text come from the same moment.
  const TimeSpan shown = slot->timeRemain();
  EXPECT_EQ(slot->timerText()->text(), "Will update in\n <color=#FEE306FF>" + std::to_string(shown.Hours()) + "h " +
                                           std::to_string(shown.Minutes()) + "m");

  Watch();
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 5 + 3 * gold) << "none left: no advertisement";

  // Opened again an hour later: still none, for the rest of the cool-down.
  Restarted(TimeSpan::FromHours(1));
  EXPECT_EQ(slot->adsCount(), 0);
  EXPECT_TRUE(slot->isCountdownRunning());
  // The wait goes on from the last watch, not from the restart: after about an hour away, about an
  // hour less is left. The two seconds allow for whole-second storage and frame length.
  EXPECT_NEAR((slot->timeRemain() - (cooldown - (core::TimeManager::GetLocalTime() - lastWatch))).TotalSeconds(), 0, 2);
  EXPECT_EQ(goldAdsActive, 0);

  // The countdown's end brings the three back, stored.
  ASSERT_TRUE(world.RunUntil([&] { return slot->adsCount() == 3; }, cooldown.TotalSeconds()));
  // Measured from the last watch across the restart, so the time closed and the time played add up
  // to one cooldown.
  EXPECT_NEAR((core::TimeManager::GetLocalTime() - lastWatch).TotalSeconds(), cooldown.TotalSeconds(), 2);
  EXPECT_EQ(NetworkPrefs::GetInt(GoldShopSlotAds::kCountKey), 3);
  EXPECT_TRUE(slot->adsObj()->activeSelf());
  EXPECT_FALSE(slot->timerText()->gameObject().activeSelf());

  // The resources seen, the button's mark goes and stays gone while the three wait unwatched.
  PublishShopEvent<shop::OnGoldPanelPressed>();
  world.RunFor(2.0);
  EXPECT_FALSE(shopButton->goldAdShown());
  EXPECT_FALSE(window->tabs()->resourcesAlertShown());
  // The default of 1 makes a missing key fail, so this proves that the cleared mark was really
  // written.
  EXPECT_EQ(engine::DeviceSettings::GetInt(GoldShopSlotAds::kMarkKey, 1), 0);
  // The mark is kept in the device settings, so the same three advertisements are not announced
  // again after a restart.
  Restarted(TimeSpan::FromHours(1));
  EXPECT_EQ(slot->adsCount(), 3);
  EXPECT_EQ(goldAdsActive, 0);

  // One watch, then a whole cool-down closed: the three are back at the next start, marked again.
  OpenShop();
  Watch();
  EXPECT_EQ(slot->adsCount(), 2);
  Restarted(cooldown);
  EXPECT_EQ(slot->adsCount(), 3);
  EXPECT_FALSE(slot->isCountdownRunning());
  // These three are new ones, refilled while the application was closed, so they are announced
  // again.
  EXPECT_EQ(goldAdsActive, 1);
}

TEST_F(CurrencyShop, TheStoredWatchTimeGivesTheCountAndTheWaitLeft) {
  struct Case {
    const char* name;
    std::optional<int> count;          // none: "GoldADSCount" missing
    std::optional<TimeSpan> watchAgo;  // none: no start time; negative: in the future
    const char* text;                  // stored instead of a time when set
    int left;
    // The expected time left; zero where the full three are available.
    TimeSpan wait;
    bool logged;
  };
  // Taken before the first restart replaces the slot.
  const TimeSpan cooldown = slot->cooldown();
  // Only a full cooldown refills the count: an hour after the watch the stored 1 stays 1, a whole
  // cooldown after it 0 becomes 3. A start two hours ahead would give a wait of the cooldown plus
  // two hours, and is held to one cooldown.
  const Case cases[] = {
      {"new account", std::nullopt, std::nullopt, nullptr, 3, TimeSpan::Zero, false},
      {"a negative count", -2, std::nullopt, nullptr, 3, TimeSpan::Zero, false},
      {"an hour ago", 1, TimeSpan::FromHours(1), nullptr, 1, cooldown - TimeSpan::FromHours(1), false},
      {"a cool-down ago", 0, cooldown, nullptr, 3, TimeSpan::Zero, false},
      // The device clock moved back two hours after the watch.
      {"clock set back", 0, -TimeSpan::FromHours(2), nullptr, 0, cooldown, false},
      {"unreadable", 0, std::nullopt, "yesterday", 0, cooldown, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built from nothing, so that an empty optional leaves its key truly missing.
    Json prefs = Json::object();
    if (c.count) prefs[GoldShopSlotAds::kCountKey] = *c.count;
    // The restart is at the next whole second of the game clock.
    const DateTime now = core::TimeManager::GetLocalTime().AddSeconds(1);
    if (c.watchAgo) prefs[GoldShopSlotAds::kStartTimeKey] = (now - *c.watchAgo).ToString(GoldShopSlotAds::kTimeFormat);
    if (c.text) prefs[GoldShopSlotAds::kStartTimeKey] = c.text;
    // Listens before the restart, because an unreadable start is reported while the slot starts
    // up.
    testing_support::LogLines log;
    Restarted(TimeSpan::FromSeconds(1), prefs);
    EXPECT_EQ(slot->adsCount(), c.left);
    // Build runs 1.5 s after the start, so the wait left is already a little shorter than the
    // table says.
    EXPECT_NEAR(slot->timeRemain().TotalSeconds(), c.wait.TotalSeconds(), 3.0);
    EXPECT_LE(slot->timeRemain(), cooldown) << "never longer than one cool-down";
    EXPECT_EQ(log.Has("GoldADStartTimerTime"), c.logged);
  }
}

}  // namespace
