/*
 * Exercises the shop window together with its tab row, its starter pack carousel and the menu's
 * shop button, all built by one fixture. A test first calls Open with the world, the bought packs
 * and the account level, then opens the window through the shop button's event, and after that
 * presses real buttons or publishes events. Results are read from the scroll offset, the lit tab,
 * the carousel's strip and the stored preferences. The events that the shop sends out are gathered
 * in the fixture's counters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/PurchaseStore.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/offers/DailyOffersController.h"
#include "src/offers/DailyOffersEvents.h"
#include "src/offers/OffersEvents.h"
#include "src/offers/ShopStarterPack.h"
#include "src/progression/WorldsData.h"
#include "src/progression/progresspass/ProgressPassEvents.h"
#include "src/shop/GoldEvents.h"
#include "src/shop/OfferShopSlot.h"
#include "src/shop/ShopButton.h"
#include "src/shop/ShopEvents.h"
#include "src/shop/ShopTabs.h"
#include "src/shop/ShopWindow.h"
#include "src/ui/menu/LeftMenu.h"
#include "tests/offers/OffersFixture.h"

namespace {

using backend::NetworkPrefs;
using offers::ShopStarterPack;
using shop::ShopWindow;

template <class Event, class... Args>
void Publish(Args&&... args) {
  core::GlobalEventManager::Get().GetEvent<Event>().Publish(std::forward<Args>(args)...);
}

// The menu's shop with its starter pack carousel, over a loaded store.
struct Shop : testing_support::OffersFixture {
  // The preferences and the world are set before anything is instantiated, because the window and
  // the carousel take their first state from them. Despite its name this does not show the shop;
  // that takes Show or the button's event.
  void Open(int worldNumber, const std::vector<int>& bought, int accountLevel = 1) {
    core::WorldsData::SetWorldNumber(worldNumber);
    for (int pack : bought) ShopStarterPack::SetPackAsBought(pack);
    NetworkPrefs::SetInt("AccountLevel", accountLevel);
    // A landscape screen for the strip to scroll in.
    engine::GameObject& screen = engine::GameObject::Create<engine::RectTransform>("Screen");
    // The cast is to a reference, so it throws if the screen was not created with a RectTransform.
    dynamic_cast<engine::RectTransform&>(screen.transform()).set_sizeDelta({1280, 720});
    window = &testing_support::InstantiatePanel<ShopWindow>("ShopWindow", &screen.transform());
    // The carousel is a layout of its own and is placed in the window's offers section by path.
    engine::GameObject* made =
        engine::Layouts::Instantiate("ShopStarterPack", engine::Layouts::Find(&window->gameObject(), "Viewport/content/offers"));
    carousel = made->GetComponent<ShopStarterPack>();
    shopButton = engine::Layouts::Find(&testing_support::InstantiatePanel<ui::LeftMenu>("LeftMenu").gameObject(), "shopButton")
                     ->gameObject()
                     .GetComponent<shop::ShopButton>();
    // Subscribed before the first frame, so that the new-offers event sent while the carousel
    // starts is not missed.
    subs.Add<shop::ShopPanelCloseEvent>(this, &Shop::OnClosed);
    subs.Add<shop::OnResourceTabActiveEvent>(this, &Shop::OnResourceTab);
    subs.Add<offers::OnNewOffersFindEvent>(this, &Shop::OnNewOffers);
    world.Step();
    // Where the strip rests with its first pack in view. Later positions are measured from here,
    // so it must be read before anything moves the strip.
    home = Line();
  }
  // The shop's buttons answer only while it is open.
  void Show() {
    Publish<shop::ShopButtonClickEvent>();
    world.RunFor(0.5);
  }
  float Line() const {
    return carousel->transform().Find("line")->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition().x;
  }
  void OnClosed() { ++closed; }
  void OnResourceTab() { ++resourceTabFrames; }
  void OnNewOffers(bool found) { newOffers.push_back(found); }
  // The strip is at its left end at 0 and moves towards negative values as the view goes right.
  float Offset() const { return window->contentRectTransform()->anchoredPosition().x; }
  void SetOffset(float x) { window->contentRectTransform()->set_anchoredPosition({x, 0}); }
  engine::RectTransform& Section(const char* name) const {
    return *engine::Layouts::Find(&window->gameObject(), std::string("Viewport/content/") + name)
                ->gameObject()
                .GetComponent<engine::RectTransform>();
  }
  // Waits for the press and then for a full carousel move, with a tenth of a second to spare, so
  // that one helper serves the arrows as well as the plain buttons. The path has to lead to a
  // button, as nothing checks it.
  void Press(engine::Transform& root, const std::string& path) {
    root.Find(path)->gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress + ShopStarterPack::kMoveTime + 0.1);
  }

  ShopWindow* window = nullptr;
  ShopStarterPack* carousel = nullptr;
  shop::ShopButton* shopButton = nullptr;
  float home = 0;
  int closed = 0;
  int resourceTabFrames = 0;
  std::vector<bool> newOffers;
};

TEST_F(Shop, OpensFromTheShopButtonAtTheLeftEndOnItsOffersAfterItsRefreshAndClosesOnce) {
  Open(1, {});
  // Scroll and tab are both moved off their starting values, so that the checks below can tell a
  // reset from a shop that was never touched.
  SetOffset(-2000);
  window->tabs()->ShowChestTab();
  Publish<shop::ShopButtonClickEvent>();
  EXPECT_FALSE(ShopWindow::IsOpen()) << "open only at the end of the frame after the show";
  // The offset is put back during the event itself, before a frame has run, whereas the open flag
  // needs the two steps that follow.
  EXPECT_EQ(Offset(), 0);
  world.Step();
  world.Step();
  EXPECT_TRUE(ShopWindow::IsOpen());
  world.RunFor(0.5);
  EXPECT_EQ(Offset(), 0) << "the offers section's scroll stops at the strip's left end";
  EXPECT_EQ(window->tabs()->activeTab(), 0);

  Press(window->transform(), "closeButton");
  EXPECT_FALSE(ShopWindow::IsOpen());
  // The closed window is hidden by its alpha.
  EXPECT_EQ(window->GetComponent<engine::CanvasGroup>()->alpha(), 0);
  EXPECT_EQ(closed, 1);
}

TEST_F(Shop, LightsTheTabOfTheSectionInViewAndTellsOfTheResourcesEveryFrame) {
  Open(1, {});
  Publish<shop::ShopButtonClickEvent>();
  world.RunFor(0.5);
  struct Case {
    const char* section;
    int tab;
  };
  // The advertisement chest counts as the chests; all past the chests as resources.
  for (const Case c : {Case{"dailyDeals", 1}, Case{"skins", 2}, Case{"adsChest", 3}, Case{"chests", 3},
                       Case{"crystals", 4}, Case{"offers", 0}}) {
    // Sets the scroll directly instead of clicking a tab, so the lit tab can come from the
    // position alone.
    SetOffset(window->SectionOffset(Section(c.section)));
    world.Step();
    EXPECT_EQ(window->tabs()->activeTab(), c.tab) << c.section;
  }
  // A positive offset lies outside the strip's range, 40 units past the left end.
  SetOffset(40);
  world.Step();
  EXPECT_EQ(Offset(), 0) << "dragged past the left end it goes back";
  EXPECT_EQ(window->tabs()->activeTab(), 0);

  Publish<shop::OnGoldPanelPressed>();
  // kMooveSpeed is used as a time in seconds: how long the scroll to a section takes.
  world.RunFor(ShopWindow::kMooveSpeed + 0.1);
  EXPECT_FLOAT_EQ(Offset(), window->SectionOffset(Section("resources")));
  // Frames during the scroll were counted too, so the count restarts before the three that are
  // measured.
  resourceTabFrames = 0;
  for (int i = 0; i < 3; ++i) world.Step();
  EXPECT_EQ(resourceTabFrames, 3);
  EXPECT_EQ(window->tabs()->activeTab(), 4);
  // Nothing is drawn past the window's edges: what left the viewport is faded out.
  const auto* faded = carousel->GetComponent<engine::CanvasGroup>();
  const auto* inView = Section("resources").transform().Find("title")->gameObject().GetComponent<engine::CanvasGroup>();
  ASSERT_TRUE(faded && inView);
  EXPECT_FALSE(faded->shown());
  EXPECT_TRUE(inView->shown());
}

TEST_F(Shop, ATabClickLightsItsTabAndScrollsToItsSection) {
  Open(1, {});
  Show();
  struct Case {
    const char* tab;
    const char* section;
    int lit;
  };
  for (const Case c : {Case{"chestsTab", "chests", 3}, Case{"resourcesTab", "resources", 4},
                       Case{"dailyDealsTab", "dailyDeals", 1}, Case{"specialOffersTab", "offers", 0}}) {
    Press(window->transform(), std::string("tabs/") + c.tab);
    world.RunFor(ShopWindow::kMooveSpeed);
    // A section near the left end can ask for a positive offset, which the scroll does not allow.
    // An offset of 30 would become 0, while one of -900 is kept.
    EXPECT_FLOAT_EQ(Offset(), std::min(0.0f, window->SectionOffset(Section(c.section)))) << c.tab;
    EXPECT_EQ(window->tabs()->activeTab(), c.lit) << c.tab;
  }
}

TEST_F(Shop, HidesItsOffersSectionWhenNoPackIsLeftUntilAWorldChange) {
  // World 0 offers pack 0 alone, and it is already bought, so the carousel has nothing to hold.
  Open(0, {0});
  Publish<shop::ShopButtonClickEvent>();
  world.Step();
  EXPECT_FALSE(window->offersSection()->activeSelf());
  // The event is published without changing the stored world number. The section therefore comes
  // back although the list of packs is still empty, and the next offers event, which does look at
  // the packs, hides it again.
  Publish<progression::OnWorldChangedEvent>(1);
  EXPECT_TRUE(window->offersSection()->activeSelf()) << "whether or not a pack is left";
  Publish<offers::OnSpetialOffersChanges>();
  EXPECT_FALSE(window->offersSection()->activeSelf());
}

TEST_F(Shop, ShowsNoDailyDealsTabToAnAccountOfLevelZero) {
  Open(1, {}, 0);
  EXPECT_FALSE(window->transform().Find("tabs/dailyDealsTab")->gameObject().activeSelf());
}

TEST_F(Shop, TheDailyDealsTabPointsOutAFreeDealOnceAndTheSkinsTabFollowsItsPanel) {
  Open(1, {});
  auto& deals = engine::GameObject::Create("Deals").AddComponent<offers::DailyOffersController>();
  deals.Init();
  // A single free deal, loaded by hand so that the alert does not depend on the day's real deals.
  deals.LoadOffers(R"([{"count": 1, "isFree": 1, "itemID": 1}])");
  Publish<offers::OnDailyOffersLoadEvent>();
  EXPECT_TRUE(window->tabs()->dailyDealsAlertShown());
  // The deal is still free and untaken, yet a further event does not raise the alert again.
  Publish<offers::OnDailyOffersChangeEvent>();
  EXPECT_FALSE(window->tabs()->dailyDealsAlertShown()) << "once per tab row";

  EXPECT_FALSE(window->tabs()->skinsTabShown());
  Publish<offers::OnHeroesSkinsShopPanelShowEvent>();
  EXPECT_TRUE(window->tabs()->skinsTabShown());
  Publish<offers::OnHeroesSkinsShopPanelHideEvent>();
  EXPECT_FALSE(window->tabs()->skinsTabShown());
}

TEST_F(Shop, TheCarouselHoldsTheUnboughtPacksAndKeepsItsMarkUntilEachWasInView) {
  Open(2, {0});
  // World 2 offers packs 0, 1 and 2; without the bought one, 1 and 2 are left.
  ASSERT_EQ(carousel->packs(), (std::vector<int>{1, 2}));
  EXPECT_EQ(carousel->priceText()->text(), "7.99$");
  EXPECT_EQ(carousel->oldPriceText()->text(), "19.99$");
  EXPECT_FALSE(carousel->leftButton()->activeSelf());
  EXPECT_TRUE(carousel->rightButton()->activeSelf());
  // The keys carry the pack's number and not its place in the carousel. Pack 1 stands first and
  // counts as viewed from the start, while pack 2 has yet to be scrolled to and keeps the mark up.
  EXPECT_EQ(NetworkPrefs::GetInt("ViewedOffers_1"), 1);
  EXPECT_EQ(NetworkPrefs::GetInt("ViewedOffers_2"), 0);
  EXPECT_TRUE(carousel->offersAlertShown());
  ASSERT_FALSE(newOffers.empty());
  EXPECT_TRUE(newOffers.back());
  EXPECT_TRUE(shopButton->offersMarkShown());

  Show();
  Press(carousel->transform(), "rightButton");
  // curPack is an index into packs(), so 1 means pack 2 here.
  EXPECT_EQ(carousel->curPack(), 1);
  EXPECT_EQ(NetworkPrefs::GetInt("ViewedOffers_2"), 1);
  EXPECT_FALSE(carousel->offersAlertShown());
  EXPECT_FALSE(newOffers.back());
  EXPECT_FALSE(shopButton->offersMarkShown());
  EXPECT_TRUE(carousel->leftButton()->activeSelf());
  EXPECT_FALSE(carousel->rightButton()->activeSelf());
  EXPECT_FLOAT_EQ(Line(), home - ShopStarterPack::kMoveDistance);

  Press(carousel->transform(), "rightButton");
  EXPECT_EQ(carousel->curPack(), 1) << "the last pack stays in view";
  EXPECT_FLOAT_EQ(Line(), home - ShopStarterPack::kMoveDistance);
  // Only the pack in view is drawn, with its own texts.
  EXPECT_FALSE(carousel->slots()[0]->gameObject().activeSelf());
  EXPECT_TRUE(carousel->slots()[1]->gameObject().activeSelf());
  EXPECT_EQ(carousel->slots()[1]->goldText()->text(), "<size=35>x</size>15000");
}

// One way of losing a pack from the carousel. The left list and inView hold pack numbers, not
// positions.
struct CarouselPurchase {
  const char* what;
  bool fromChapterPack;
  std::vector<int> left;
  int inView;
};

// Joins the existing fixture with gtest's parameter interface, so the test has Open and Press as
// well as GetParam.
struct ShopCarouselPurchase : Shop, ::testing::WithParamInterface<CarouselPurchase> {};

// The carousel on its last pack (2 of 0, 1, 2).
TEST_P(ShopCarouselPurchase, TakesTheBoughtPackOutAndStepsBack) {
  const CarouselPurchase& c = GetParam();
  Open(2, {});
  Show();
  Press(carousel->transform(), "rightButton");
  Press(carousel->transform(), "rightButton");
  ASSERT_EQ(carousel->curPack(), 2);
  if (c.fromChapterPack) {
    // Stands for a purchase made outside the carousel: the pack is marked as bought first, so that
    // the carousel finds it gone when the event makes it look.
    ShopStarterPack::SetPackAsBought(0);
    Publish<offers::OnSpetialOfferBuyEvent>(0);
  } else {
    Press(carousel->transform(), "buyButton");
    world.Step();
    EXPECT_FALSE(ShopWindow::IsInAppBuying());
    EXPECT_TRUE(ShopStarterPack::IsPackGetted(2));
  }
  world.RunFor(ShopStarterPack::kMoveTime + 0.1);
  // Both cases end at index 1. Buying pack 2 leaves 0 and 1, and the view steps back to pack 1.
  // Losing pack 0 leaves 1 and 2, and pack 2 stays in view though its index drops from 2 to 1.
  EXPECT_EQ(carousel->packs(), c.left);
  EXPECT_EQ(carousel->packs()[static_cast<std::size_t>(carousel->curPack())], c.inView);
  EXPECT_EQ(carousel->priceText()->text(), c.inView == 1 ? "7.99$" : "19.99$");
  // The pack in view is the one drawn, where the strip stands.
  const auto& slot = carousel->slots()[static_cast<std::size_t>(carousel->curPack())];
  EXPECT_TRUE(slot->gameObject().activeSelf());
  // The slot's place within the strip plus the strip's own shift must give the home position. If
  // the strip did not follow the removal, the slot would be drawn but stand a move's distance
  // away.
  EXPECT_FLOAT_EQ(Line() + slot->GetComponent<engine::RectTransform>()->anchoredPosition().x, home);
}

INSTANTIATE_TEST_SUITE_P(Packs, ShopCarouselPurchase,
                         ::testing::Values(CarouselPurchase{"BoughtInView", false, {0, 1}, 1},
                                           CarouselPurchase{"BoughtInTheChapterPackPopUp", true, {1, 2}, 2}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Shop, AFailedPackPurchaseChangesNoPackAndLowersTheBuyingFlag) {
  Open(1, {});
  Show();
  services::PurchaseStore::Get().set_result(services::PurchaseStore::Result::Failed);
  Press(carousel->transform(), "buyButton");
  world.Step();
  EXPECT_FALSE(ShopWindow::IsInAppBuying());
  EXPECT_FALSE(ShopStarterPack::IsPackGetted(0));
  EXPECT_EQ(carousel->packs(), (std::vector<int>{0, 1}));
  // The 5 gold the player started with, so nothing was granted.
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 5);
}

}  // namespace
