/*
 * Checks which chapter pack an account is offered, when its pop-up appears and what closing or
 * buying does. The account's world, runs and bought packs are written to the network prefs, and
 * then an event gives the pop-up its turn in the offer queue. The panel either shows a pack or
 * reports back at once; after a shown pack it reports when the hide animation is over. The fixture
 * counts these reports, because a missing one would hold up the queue and a second one would move
 * it on twice.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "services/PurchaseStore.h"
#include "src/core/data/Chest.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/offers/OfferChainEvents.h"
#include "src/offers/OffersEvents.h"
#include "src/offers/ShopStarterPack.h"
#include "src/shop/Gold.h"
#include "src/ui/offers/SpetialOfferPanel.h"
#include "tests/offers/OffersFixture.h"

namespace {

using backend::NetworkPrefs;
using offers::ShopStarterPack;

// A case's description as its test name.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name;
  for (const char* c = info.param.what; *c; ++c) {
    // Test names may hold only letters, digits and underscores, so spaces and punctuation are
    // dropped. Descriptions in one suite must still differ after that. The cast matters because
    // isalnum is undefined for negative char values.
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  }
  return name;
}

void SetUpAccount(int world, const std::vector<int>& bought) {
  NetworkPrefs::SetInt("WorldNumber", world);
  for (int pack : bought) ShopStarterPack::SetPackAsBought(pack);
}

// prev is the highest unbought pack that is authored and not above the world, or -1 if there is
// none. World 3 with 0 and 3 bought leaves 1 and 2 and gives 2, as no pack 3 is authored; world 0
// with pack 0 bought gives -1 although later packs are unbought.
struct PackCase {
  const char* what;
  int world;
  std::vector<int> bought;
  bool hasOffers;
  int prev;
};

struct PacksOnSale : testing_support::OffersFixture, ::testing::WithParamInterface<PackCase> {};

// The shipped data authors three packs.
TEST_P(PacksOnSale, AreTheUnboughtAuthoredPacksUpToTheWorld) {
  const PackCase& c = GetParam();
  SetUpAccount(c.world, c.bought);
  EXPECT_EQ(ShopStarterPack::HasOffers(), c.hasOffers);
  EXPECT_EQ(ShopStarterPack::GetPrevOfferNumber(), c.prev);
}

INSTANTIATE_TEST_SUITE_P(Packs, PacksOnSale,
                         ::testing::Values(PackCase{"world 0 with its pack bought", 0, {0}, false, -1},
                                           PackCase{"world 3 with packs 0 and 3 bought", 3, {0, 3}, true, 2},
                                           PackCase{"world 2 with every pack bought", 2, {0, 1, 2}, false, -1},
                                           PackCase{"world 2 with its own pack bought", 2, {2}, true, 1},
                                           PackCase{"a world past the authored packs", 7, {}, true, 2}),
                         CaseName<PackCase>);

// The menu's chapter pack pop-up over a loaded store, with what it publishes counted.
struct ChapterPack : testing_support::OffersFixture {
  ChapterPack() {
    // Clears the next show time left on the device, which could otherwise hold back the first
    // turn. The listeners are added before the panel exists, so nothing it publishes is missed.
    engine::DeviceSettings::DeleteKey(ui::SpetialOfferPanel::kNextShowKey);
    subs.Add<offers::OnChapterPackOfferCheckEvent>(this, &ChapterPack::OnChecked);
    subs.Add<offers::OnSpetialOfferBuyEvent>(this, &ChapterPack::OnBought);
    panel = &testing_support::InstantiatePanel<ui::SpetialOfferPanel>("SpetialOfferPanel");
    world.Step();
  }
  void OnChecked() { ++checked; }
  void OnBought(int pack) { bought.push_back(pack); }
  void Turn() {
    core::GlobalEventManager::Get().GetEvent<offers::OnShowNextPopUpOfferEvent>().Publish(
        offers::PopUpOfferType::chapterPack);
    world.RunFor(0.5);  // the show animation
  }
  void Press(const char* button) {
    // The name must be that of a child of Window/Frame, as the result is used without a check. The
    // press then gets its full duration and one more step to take effect.
    engine::Transform* found = panel->transform().Find(std::string("Window/Frame/") + button);
    found->gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress);
    world.Step();
  }
  bool FirstOfferLayout() const {
    return panel->titleFirstOffer()->gameObject().activeSelf() && !panel->title1()->gameObject().activeSelf();
  }

  ui::SpetialOfferPanel* panel = nullptr;
  int checked = 0;
  std::vector<int> bought;
};

// pack and celebration are compared only when shown is true. showedAfter holds the world that was
// celebrated, not the pack that was offered: world 5 shows pack 2 and stores 5, and world 2 with
// its own pack bought shows pack 1 and stores 2.
struct ShowCase {
  const char* what;
  int world;
  int runsPlayed;
  int showed;  // -1: never shown
  std::vector<int> bought;
  bool shown;
  int pack;
  bool celebration;
  int showedAfter;  // -1: still absent
};

struct ChapterPackTurn : ChapterPack, ::testing::WithParamInterface<ShowCase> {};

// Once per world as a celebration, then only after a level was started in the launch.
TEST_P(ChapterPackTurn, ShowsThePackTheAccountIsDueFor) {
  const ShowCase& c = GetParam();
  SetUpAccount(c.world, c.bought);
  NetworkPrefs::SetInt("GameRunsCount", c.runsPlayed);
  // With -1 the key is left absent, which differs from a stored 0: an account in world 0 counts as
  // celebrated only once the key is there.
  if (c.showed >= 0) NetworkPrefs::SetInt(ui::SpetialOfferPanel::kShowedKey, c.showed);
  Turn();
  EXPECT_EQ(panel->isShown(), c.shown);
  EXPECT_EQ(checked, c.shown ? 0 : 1);  // the queue goes on at once when nothing shows
  if (c.shown) {
    EXPECT_EQ(panel->curPackNum(), c.pack);
    EXPECT_EQ(!FirstOfferLayout(), c.celebration);
  }
  // A turn that shows nothing must not create the key or change it, or the world's celebration
  // would be lost.
  EXPECT_EQ(NetworkPrefs::HasKey(ui::SpetialOfferPanel::kShowedKey), c.showedAfter >= 0);
  if (c.showedAfter >= 0) {
    EXPECT_EQ(NetworkPrefs::GetInt(ui::SpetialOfferPanel::kShowedKey), c.showedAfter);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Accounts, ChapterPackTurn,
    ::testing::Values(ShowCase{"a new account in world 0 with no run", 0, 0, -1, {}, false, 0, false, -1},
                      ShowCase{"world 0 after its first run", 0, 1, -1, {}, true, 0, false, 0},
                      ShowCase{"world 2 reached", 2, 3, 0, {}, true, 2, true, 2},
                      ShowCase{"world 2 celebrated, no level this launch", 2, 3, 2, {}, false, 2, false, 2},
                      ShowCase{"world 2 reached with its pack bought", 2, 3, 1, {2}, true, 1, true, 2},
                      ShowCase{"every pack up to the world bought", 1, 3, 0, {0, 1}, false, 1, false, 0},
                      ShowCase{"a world past the authored packs", 5, 9, 2, {}, true, 2, true, 5}),
    CaseName<ShowCase>);

TEST_F(ChapterPack, FillsThePackInViewWithItsChests) {
  SetUpAccount(0, {});
  NetworkPrefs::SetInt("GameRunsCount", 1);
  Turn();
  ASSERT_TRUE(panel->isShown());
  EXPECT_EQ(panel->titleFirstOffer()->text(), "Forgotten Crypt value pack");
  EXPECT_EQ(panel->chestContains()->text(), "This chest contains:");
  EXPECT_EQ(panel->chestDescription()->text(), "Gold chest");
  EXPECT_EQ(panel->itemsCount()->text(), "1-2");
  EXPECT_EQ(panel->newPrice()->text(), "2.99$");

  // The celebration of world 1 shows its pack of two chests.
  Press("closeButton");
  // Reaching a new world makes a celebration due, which is shown although the pop-up was closed a
  // moment ago. Without the new world this turn would show nothing until the next day.
  NetworkPrefs::SetInt("WorldNumber", 1);
  Turn();
  ASSERT_TRUE(panel->isShown());
  EXPECT_EQ(panel->chestContains()->text(), "These chests contain:");
  EXPECT_EQ(panel->chestDescription()->text(), "Gold chest <color=#FCFE19FF>x<size=80>2</size></color>");
  // The counts cover the whole pack: two chests of 1-2 items make 2-4, and the gold below is
  // doubled in the same way.
  EXPECT_EQ(panel->itemsCount()->text(), "2-4");
  EXPECT_EQ(panel->newPrice()->text(), "7.99$");
  const core::Chest* chest = core::Chest::Get("GoldChest");
  ASSERT_NE(chest, nullptr);
  const engine::Transform* coins = panel->transform().Find("Window/Frame/chest/goldCoins/count");
  EXPECT_EQ(coins->gameObject().GetComponent<engine::Text>()->text(),
            "<size=45>x</size>" + std::to_string(chest->maxGold * 2));
}

TEST_F(ChapterPack, ClosingTellsTheQueueOnceAfterTheHideAnimation) {
  SetUpAccount(0, {});
  NetworkPrefs::SetInt("GameRunsCount", 1);
  Turn();
  ASSERT_TRUE(panel->isShown());
  panel->OnCloseClick();
  // The report must wait for the animation; sent at once, it would let the next offer open over a
  // panel that is still closing.
  EXPECT_EQ(checked, 0);
  world.RunFor(1.0);
  EXPECT_EQ(checked, 1);
  EXPECT_FALSE(panel->isShown());
  // Shown today already: the next turn waits for tomorrow's 6 AM.
  Turn();
  EXPECT_FALSE(panel->isShown());
  // This second report comes from the turn that showed nothing, not from the close.
  EXPECT_EQ(checked, 2);
}

TEST_F(ChapterPack, APurchaseMarksThePackBoughtAndOffersAnEarlierOneNext) {
  SetUpAccount(1, {});
  // World 0 is stored as celebrated, so world 1 is due and its own pack comes up without a run
  // being played.
  NetworkPrefs::SetInt(ui::SpetialOfferPanel::kShowedKey, 0);
  Turn();
  ASSERT_EQ(panel->curPackNum(), 1);
  // Taken before the purchase, so that the check measures what was added and does not depend on
  // the account's starting gold.
  const int gold = shop::Gold::GetCurrentGold();

  Press("buyButton");
  EXPECT_TRUE(ShopStarterPack::IsPackGetted(1));
  EXPECT_TRUE(ui::SpetialOfferPanel::IsOfferBought());
  EXPECT_EQ(bought, std::vector<int>{1});
  EXPECT_GE(shop::Gold::GetCurrentGold(), gold + 6000);
  EXPECT_EQ(purchased, 1);
  // The purchase hides the panel by itself, and the queue hears of it once, just as after a close.
  ASSERT_TRUE(world.RunUntil([&] { return checked == 1; }, 2.0));
  EXPECT_FALSE(panel->isShown());

  // Pack 0 is left, but not before the next daily show time.
  EXPECT_EQ(ShopStarterPack::GetPrevOfferNumber(), 0);
  Turn();
  EXPECT_FALSE(panel->isShown());
  EXPECT_EQ(checked, 2);
}

TEST_F(ChapterPack, AFailedPurchaseLeavesThePackUnboughtAndHides) {
  SetUpAccount(1, {});
  NetworkPrefs::SetInt(ui::SpetialOfferPanel::kShowedKey, 0);
  Turn();
  services::PurchaseStore::Get().set_result(services::PurchaseStore::Result::Failed);
  Press("buyButton");
  // The store is shared through Get(), so its result is put back right after the press, before the
  // ASSERT below could end the test early and leave later purchases failing.
  services::PurchaseStore::Get().set_result(services::PurchaseStore::Result::Success);
  EXPECT_FALSE(ShopStarterPack::IsPackGetted(1));
  EXPECT_FALSE(ui::SpetialOfferPanel::IsOfferBought());
  EXPECT_TRUE(bought.empty());
  EXPECT_EQ(purchased, 0);
  // A failed purchase still has to report, or the offers behind it would never get their turn.
  ASSERT_TRUE(world.RunUntil([&] { return checked == 1; }, 2.0));
  EXPECT_FALSE(panel->isShown());
}

}  // namespace
