#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "src/backend/abtests/ABTestTryButton.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/heroes/screen/HeroSkinInfo.h"
#include "src/heroes/screen/HeroSkinOfferInfo.h"
#include "src/offers/HeroesSkinsOffersController.h"
#include "src/offers/OffersEvents.h"
#include "src/shop/Crystals.h"
#include "src/shop/CrystalsEvents.h"
#include "src/shop/chests/ChestOpeningEvents.h"
#include "src/ui/menu/MainMenuUIStateLoader.h"
#include "tests/offers/OffersFixture.h"
#include "tests/support/LogLines.h"

namespace {

using backend::NetworkPrefs;
using testing_support::InstantiatePanel;

// Past a skin window's show or hide.
constexpr double kSkinWindowAnimation = 0.5;

// What the skin windows tell the stand, the wallet's refusal and the grants.
struct SkinWindowsHeard {
  std::optional<std::string> shownModel;
  int closes = 0;
  int crystalsShort = 0;
  int unlocks = 0;
  int bought = 0;
  void OnOpen(const std::string& model) { shownModel = model; }
  void OnClose() { ++closes; }
  void OnShort() { ++crystalsShort; }
  void OnUnlock(const shop::HeroSkinUnlock&) { ++unlocks; }
  void OnBought(const offers::HeroSkinOfferData&) { ++bought; }
};

struct HeroSkinWindows : testing_support::OffersFixture {
  HeroSkinWindows()
      : offerWindow(InstantiatePanel<heroes::HeroSkinOfferInfo>("HeroSkinOfferInfo")),
        infoWindow(InstantiatePanel<heroes::HeroSkinInfo>("HeroSkinInfo")) {
    subs.Add<heroes::OnHeroSkinOfferWindowOpenEvent>(&heard, &SkinWindowsHeard::OnOpen);
    subs.Add<heroes::OnHeroSkinOfferWindowCloseEvent>(&heard, &SkinWindowsHeard::OnClose);
    subs.Add<shop::OnPurchaseForCrystalsFailEvent>(&heard, &SkinWindowsHeard::OnShort);
    subs.Add<shop::OnHeroSkinUnlockEvent>(&heard, &SkinWindowsHeard::OnUnlock);
    subs.Add<offers::OnHeroSkinOfferBuyEvent>(&heard, &SkinWindowsHeard::OnBought);
    world.Step();
  }
  void Press(engine::Component& owner, const char* path) {
    engine::Transform* at = engine::Layouts::Find(&owner.gameObject(), path);
    ASSERT_NE(at, nullptr) << path;
    at->gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress);
  }
  // The Ninja's legendary skin, for the whole wallet or one crystal more.
  void OpenOffer(int price) {
    offers::HeroSkinOfferData offer;
    offer.heroConfig = &Hero(1);
    offer.skinName = "tkNinjaShadowSkin";
    offer.price = price;
    core::GlobalEventManager::Get().GetEvent<offers::OnHeroSkinOfferClickEvent>().Publish(offer);
    world.RunFor(kSkinWindowAnimation);
  }
  void OpenInfo(int heroIndex, const std::string& skin, const std::string& window = "battlePassHeroSkinPanel") {
    core::GlobalEventManager::Get().GetEvent<heroes::OnHeroSkinInfoClickEvent>().Publish(
        heroes::HeroSkinInfoRequest{&Hero(heroIndex), skin, 12, window});
    world.RunFor(kSkinWindowAnimation);
  }

  heroes::HeroSkinOfferInfo& offerWindow;
  heroes::HeroSkinInfo& infoWindow;
  SkinWindowsHeard heard;
  core::Subscriptions subs;
};

// The wallet holds 130 crystals. One short, the buy is refused and nothing is granted; at the
// price, the crystals are taken and the skin joins the locked Ninja's skins, the Ninja still locked.
TEST_F(HeroSkinWindows, ASkinOfferIsPaidBeforeItsGrantAndALockedHeroGetsTheSkinButStaysLocked) {
  NetworkPrefs::SetLong(offers::HeroesSkinsOffersController::kStartTimeKey,
                        (Now() - engine::TimeSpan::FromMinutes(25)).ToUnixSeconds());
  OpenOffer(131);
  ASSERT_TRUE(offerWindow.shown());
  EXPECT_EQ(heard.shownModel, "NinjaModelShadow");
  EXPECT_EQ(offerWindow.skinQualityText()->text(), "Legendary skin");
  EXPECT_EQ(offerWindow.skinDescriptionText()->text(), "The skin includes:\n-A unique hero look\n-Unique effects");
  EXPECT_EQ(offerWindow.priceText()->text(), "131");
  EXPECT_TRUE(offerWindow.timerText()->text().starts_with("New offers in <color=#FEE306FF>23h 3"))
      << offerWindow.timerText()->text();
  Press(offerWindow, "content/Frame/buyButton");
  world.RunFor(kSkinWindowAnimation);
  EXPECT_EQ(heard.crystalsShort, 1);
  EXPECT_FALSE(offerWindow.shown());
  EXPECT_EQ(heard.closes, 1);
  EXPECT_EQ(shop::Crystals::GetAllCrystals(), 130);
  EXPECT_EQ(heard.unlocks, 0);
  EXPECT_EQ(heard.bought, 0);
  EXPECT_FALSE(roster().GetLockedHeroData(Hero(1)).HasOpenSkinWithName("tkNinjaShadowSkin"));

  OpenOffer(130);
  Press(offerWindow, "content/Frame/buyButton");
  world.RunFor(kSkinWindowAnimation);
  EXPECT_EQ(shop::Crystals::GetAllCrystals(), 0);
  EXPECT_EQ(heard.unlocks, 1);
  EXPECT_EQ(heard.bought, 1);
  EXPECT_FALSE(offerWindow.shown());
  EXPECT_FALSE(roster().IsHeroOpen(Hero(1)));
  EXPECT_TRUE(roster().GetLockedHeroData(Hero(1)).HasOpenSkinWithName("tkNinjaShadowSkin"));
  // The store keeps it so: a reload still has the Ninja locked with the skin won.
  roster().ReloadHeroesData();
  EXPECT_FALSE(roster().IsHeroOpen(Hero(1)));
}

// Each quality titles the pass skin window with its own text and list, whatever the window showed
// before; the stand shows the skin's model while it is open and gets it back on close.
TEST_F(HeroSkinWindows, APassSkinWindowTitlesEachQualityItsOwnWay) {
  struct Case {
    int hero;
    const char* skin;
    const char* title;
    const char* includes;
    const char* model;
  };
  const Case cases[] = {
      {0, "tkMageWinterSkin", "Epic battle pass skin", "The skin includes:\n-A unique hero look", "MageModelWinter"},
      {1, "tkNinjaShadowSkin", "Legendary battle pass skin", "The skin includes:\n-A unique hero look\n-Unique effects",
       "NinjaModelShadow"},
      {2, "tkRobotRegularSkin", "Rare battle pass skin", "The skin includes:\n-A unique hero colour", "RobotModel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skin);
    const int closes = heard.closes;
    OpenInfo(c.hero, c.skin);
    ASSERT_TRUE(infoWindow.shown());
    EXPECT_EQ(infoWindow.titleText()->text(), c.title);
    EXPECT_EQ(infoWindow.descriptionText()->text(), c.includes);
    EXPECT_EQ(infoWindow.conditionText()->text(), "Available after season tier 12");
    EXPECT_EQ(heard.shownModel, c.model);
    Press(infoWindow, "content/Frame/closeButton");
    world.RunFor(kSkinWindowAnimation);
    EXPECT_FALSE(infoWindow.shown());
    EXPECT_EQ(heard.closes, closes + 1);
  }
  // A skin the hero does not have is logged and opens nothing.
  testing_support::LogLines log;
  heard.shownModel.reset();
  OpenInfo(0, "tkNinjaShadowSkin");
  EXPECT_FALSE(infoWindow.shown());
  EXPECT_FALSE(heard.shownModel);
  EXPECT_TRUE(log.Has("Skin information for \"tkNinjaShadowSkin\" of tkMage"));
}

// A skin tried from its window leaves that window to be reopened after the training run: the pass
// it came from, or the shop's skin offer.
TEST_F(HeroSkinWindows, TryingASkinRemembersTheWindowItCameFrom) {
  // The try buttons show only under their A/B flag, read when a window is made.
  backend::ABTestTryButton().SetTestParams(engine::Json{{"abTestTryButton", {{"defaultAndroid", 1}, {"isActiveAndroid", 0}}}});
  auto& triedInfo = InstantiatePanel<heroes::HeroSkinInfo>("HeroSkinInfo");
  auto& triedOffer = InstantiatePanel<heroes::HeroSkinOfferInfo>("HeroSkinOfferInfo");
  world.Step();
  for (const char* window : {"battlePassHeroSkinPanel", "heroicPassHeroSkinPanel"}) {
    SCOPED_TRACE(window);
    OpenInfo(0, "tkMageWinterSkin", window);
    Press(triedInfo, "content/Frame/tryButton");
    EXPECT_EQ(ui::MainMenuUIStateLoader::savedScreen(), window);
    EXPECT_EQ(ui::MainMenuUIStateLoader::selectedHero(), "tkMage");
    EXPECT_EQ(ui::MainMenuUIStateLoader::skinName(), "tkMageWinterSkin");
    Press(triedInfo, "content/Frame/closeButton");
    world.RunFor(kSkinWindowAnimation);
  }
  OpenOffer(100);
  Press(triedOffer, "content/Frame/tryButton");
  EXPECT_EQ(ui::MainMenuUIStateLoader::savedScreen(), "heroSkinOfferWindow");
  EXPECT_EQ(ui::MainMenuUIStateLoader::skinName(), "tkNinjaShadowSkin");
}

}  // namespace
