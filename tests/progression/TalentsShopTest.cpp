/*
 * Drives the talents shop through purchases and checks price, gold, drawn talent, slots and
 * notices, then the bottom bar's arrow that follows it. The fixture prepares a store with plenty
 * of gold, the controller with a four-talent map, the reveal panel and a listener for the two
 * purchase events. A test sets levels and stored indices first and then calls Build, which makes
 * the window, finds the shop inside it and hands it the prices and first talents. The price and
 * list indices live in DeviceSettings, so tests that build a window repeatedly reset or overwrite
 * the index they check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/backend/account/AccountLevel.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/TalantController.h"
#include "src/heroes/TalantEvents.h"
#include "src/heroes/TalantMap.h"
#include "src/heroes/talents/TalentArrow.h"
#include "src/heroes/talents/TalantsPanelController.h"
#include "src/heroes/talents/TalentSlot.h"
#include "src/heroes/talents/TalentsPanel.h"
#include "src/heroes/talents/TalentsShopData.h"
#include "src/hud/RandomPerkPanel.h"
#include "src/offers/RewardsUIAnimationController.h"
#include "src/shop/Gold.h"
#include "src/ui/menu/BottomMenu.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;
using engine::DeviceSettings;
using heroes::TalantController;
using heroes::TalentsPanel;

// The last levels add up to 5 + 5 + 3 + 1 = 14, which bounds how many purchases a test can make
// before the tree is full. TsOne fills with a single purchase, which makes a talent drawn again
// after its last level easy to spot.
core::TalantMap ShopMap() {
  const engine::Json doc = {{"talants", engine::Json::array({
                                            {{"name", "TsHealth"}, {"perk", "ThickSkin"}, {"maxCount", 5}, {"openIcon", "TsHealthOpen"}},
                                            {{"name", "TsDamage"}, {"perk", "SharpBlades"}, {"maxCount", 5}, {"openIcon", "TsDamageOpen"}},
                                            {{"name", "TsCrit"}, {"perk", "CriticalEye"}, {"maxCount", 3}, {"openIcon", "TsCritOpen"}},
                                            {{"name", "TsOne"}, {"perk", "Berserk"}, {"maxCount", 1}, {"openIcon", "TsOneOpen"}},
                                        })}};
  return core::TalantMap::FromData(engine::DataReader(doc, "talants.json"));
}

// An empty first list leaves the choice to the draw from the first purchase on; tests that need a
// known talent name it in the list.
heroes::TalentsShopData ShopData(std::vector<int> costs, std::vector<std::string> first = {}) {
  return {std::move(costs), std::move(first)};
}

// Keeps the names of the chosen talents in order but only a number for the applied ones, as the
// tests compare the order of choice and just the count of applications.
struct Announced {
  std::vector<std::string> chosen;
  int applied = 0;
  void OnChoose(const core::TalantDefinition* const& talant) { chosen.push_back(talant->name); }
  void OnApply(const core::TalantDefinition* const&) { ++applied; }
};

// The talents window with its shop and the reveal over it, on a store with gold and a high
// account level.
struct TalentsShop : ::testing::Test {
  void SetUp() override {
    // Account level 99 allows 100 learned levels, far above the map's 14, and 10000 gold covers
    // every purchase made here. Neither limit gets in the way unless a test lowers it.
    testing_support::LoadStore("a", {{"GuildLevel", 1}, {"Gold", 10000}, {"AccountLevel", 99}});
    store = &engine::GameObject::Create("Controllers").AddComponent<TalantController>();
    store->set_talantMap(map);
    // Made before any purchase, so that it is there to show the talent when the choice is
    // announced.
    reveal = &testing_support::InstantiatePanel<hud::RandomPerkPanel>("RandomPerkPanel");
    core::GlobalEventManager::Get().GetEvent<core::TalentChooseEvent>().Subscribe(&announced, &Announced::OnChoose);
    core::GlobalEventManager::Get().GetEvent<core::ApplyTalentEvent>().Subscribe(&announced, &Announced::OnApply);
    world.RunFor(0.05);
  }
  // Anything the shop should find at its start, such as levels or stored indices, has to be
  // written before this call. The window is remembered so that a test can destroy it; the returned
  // shop belongs to that window and must not be used afterwards.
  TalentsPanel& Build(const heroes::TalentsShopData& data, engine::Transform* parent = nullptr) {
    window = &testing_support::InstantiatePanel<heroes::TalantsPanelController>("TalentsWindow", parent);
    TalentsPanel* panel = window->transform().Find("frame/shop")->gameObject().GetComponent<TalentsPanel>();
    panel->set_data(data);
    world.RunFor(0.05);
    return *panel;
  }
  bool Shows(TalentsPanel& shop, const char* path) { return shop.transform().Find(path)->gameObject().activeSelf(); }
  // Sums levels, not talents, so it can be compared with the number of purchases and with the
  // account level's cap.
  static int Learned(const core::TalantMap& talants) {
    int sum = 0;
    for (const core::TalantDefinition& t : talants.talants) sum += TalantController::GetTalantValue(t.name);
    return sum;
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  core::TalantMap map = ShopMap();
  TalantController* store = nullptr;
  hud::RandomPerkPanel* reveal = nullptr;
  heroes::TalantsPanelController* window = nullptr;
  Announced announced;
};

// The price rises with each purchase up to the table's last, which repeats; the gold goes and the
// level comes in the same step, the reveal only showing it, with or without the gold counter.
TEST_F(TalentsShop, EachPurchaseChargesTheNextPriceAndAppliesItsLevelAtOnce) {
  // The pass without the counter comes first, since the panels made in the second one stay until
  // the test ends.
  for (const bool wallet : {false, true}) {
    SCOPED_TRACE(wallet ? "gold counter" : "no gold counter");
    if (wallet) {
      testing_support::InstantiatePanel<offers::RewardsUIAnimationController>("RewardsUIAnimation");
      testing_support::InstantiatePanel<shop::Gold>("Gold");
    }
    // The index outlives the window on the device; left from the first pass it would make the
    // second begin at 400 instead of 100.
    DeviceSettings::DeleteKey(TalentsPanel::kCostIndexKey);
    for (const core::TalantDefinition& t : map.talants) TalantController::SetTalantValue(t.name, 0);
    // Reset in place: the events were subscribed with this object's address, so it goes on
    // receiving them.
    announced = {};
    TalentsPanel& shop = Build(ShopData({100, 200, 400}));
    const std::vector<int> charged = {100, 200, 400, 400};
    // The index moves 0, 1, 2 and then stops at the table's last entry, so the third and fourth
    // purchases both cost 400.
    const std::vector<int> costIndex = {1, 2, 2, 2};
    for (std::size_t i = 0; i < charged.size(); ++i) {
      // Read anew for each purchase, so the difference is the price of this one alone: 1100 over
      // the four.
      const std::int64_t before = shop::Gold::GetCurrentGold();
      ASSERT_TRUE(shop.CanBuyTalent()) << i;
      shop.BuyTalent();
      EXPECT_EQ(before - shop::Gold::GetCurrentGold(), charged[i]) << i;
      EXPECT_EQ(DeviceSettings::GetInt(TalentsPanel::kCostIndexKey), costIndex[i]) << i;
      EXPECT_EQ(Learned(map), static_cast<int>(i) + 1) << "applied before any reveal is confirmed";
      // The price shown after a purchase is that of the next: 200 after the first, and 400 again
      // after the fourth, where the index is held at the last entry.
      EXPECT_EQ(shop.price(), charged[std::min(i + 1, charged.size() - 1)]);
    }
    EXPECT_EQ(announced.chosen.size(), 4u);
    EXPECT_EQ(announced.applied, 4);
    EXPECT_TRUE(reveal->shown());
    // The window goes before the next pass builds its own, and the step lets the world deal with
    // the destruction.
    engine::Destroy(window->gameObject());
    world.Step();
  }
}

// The authored first talents come first, in order; an unknown name is left out (logged), and a
// listed talent already at its last level gives way to the next one.
TEST_F(TalentsShop, TheFirstPurchasesFollowTheListThenDrawAmongOpenTalents) {
  struct Case {
    int critLevel;
    std::vector<std::string> first;  // the draws the list decides
    int talentIndex;                 // after them
  };
  // Both cases end at index 2. With TsCrit at 0 the two known names are bought in turn; with
  // TsCrit at 3, its last level, the first purchase passes over it and gives TsOne, so one
  // purchase moves the index by two.
  for (const Case& c : {Case{0, {"TsCrit", "TsOne"}, 2}, Case{3, {"TsOne"}, 2}}) {
    SCOPED_TRACE(c.critLevel);
    DeviceSettings::DeleteKey(TalentsPanel::kTalentIndexKey);
    for (const core::TalantDefinition& t : map.talants) TalantController::SetTalantValue(t.name, 0);
    TalantController::SetTalantValue("TsCrit", c.critLevel);
    announced = {};
    // Opened before Build, because the unknown name is reported while the shop takes its data and
    // not at a purchase.
    testing_support::LogLines log;
    TalentsPanel& shop = Build(ShopData({10}, {"TsUnknown", "TsCrit", "TsOne"}));
    EXPECT_TRUE(log.Has("TsUnknown"));
    for (std::size_t i = 0; i < c.first.size(); ++i) shop.BuyTalent();
    EXPECT_EQ(announced.chosen, c.first);
    EXPECT_EQ(DeviceSettings::GetInt(TalentsPanel::kTalentIndexKey), c.talentIndex);
    // Six more purchases cannot fill the tree: they bring the levels to 8 in the first case and 10
    // in the second, of 14. A talent to draw is therefore present each time, and a null one would
    // be an error.
    for (int i = 0; i < 6; ++i) {
      shop.BuyTalent();
      ASSERT_NE(shop.curentTalent(), nullptr);
      EXPECT_NE(shop.curentTalent()->name, "TsOne") << "full since the list gave it";
    }
    // Purchases drawn after the list's end leave the index alone.
    EXPECT_EQ(DeviceSettings::GetInt(TalentsPanel::kTalentIndexKey), c.talentIndex);
    engine::Destroy(window->gameObject());
    world.Step();
  }
}

// The account level + 1 caps the levels learned: the notice replaces the price, purchases stop.
TEST_F(TalentsShop, TheAccountLevelCapsTheLevelsLearned) {
  // Replaces the fixture's 99, so that the cap is 1 and one purchase is enough to pass it: after
  // it 0 + 1 >= 2 is false.
  backend::AccountLevel::SetCurLevel(0);
  TalantController::SetTalantValue("TsHealth", 1);
  TalentsPanel& shop = Build(ShopData({100}));
  EXPECT_TRUE(shop.CanBuyTalent()) << "0 + 1 >= 1";
  EXPECT_TRUE(Shows(shop, "price"));
  EXPECT_FALSE(Shows(shop, "notEnoughLevelText"));
  shop.BuyTalent();
  EXPECT_EQ(Learned(map), 2);
  EXPECT_FALSE(shop.CanBuyTalent());
  EXPECT_FALSE(Shows(shop, "price"));
  EXPECT_TRUE(Shows(shop, "notEnoughLevelText"));
  const std::int64_t gold = shop::Gold::GetCurrentGold();
  // Called directly and not through the button, so the refusal is the purchase's own and does not
  // depend on the button being disabled.
  shop.BuyTalent();
  EXPECT_EQ(shop::Gold::GetCurrentGold(), gold);
  EXPECT_EQ(Learned(map), 2);
  // A level the tree teaches counts as well.
  backend::AccountLevel::SetCurLevel(1);
  TalantController::SetTalantValue("TsOne", 1);
  core::GlobalEventManager::Get().GetEvent<core::TalantHasBoughtEvent>().Publish(map.Find("TsOne"));
  EXPECT_TRUE(Shows(shop, "notEnoughLevelText"));
}

// Only talents with a level left are drawn; once every one is full the shop sells nothing and says
// why.
TEST_F(TalentsShop, AFullTalentIsNeverDrawnAndAFullTreeSellsNothing) {
  // TsCrit is left as the sole talent with levels to gain, which makes the draw certain. The list
  // names TsHealth, already full, so the list must give way too.
  TalantController::SetTalantValue("TsHealth", 5);
  TalantController::SetTalantValue("TsDamage", 5);
  TalantController::SetTalantValue("TsOne", 1);
  TalentsPanel& shop = Build(ShopData({100}, {"TsHealth"}));
  // Three purchases are exactly TsCrit's levels; the shop can sell before each of them and no
  // longer after the third.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(shop.CanBuyTalent());
    shop.BuyTalent();
    EXPECT_EQ(shop.curentTalent(), map.Find("TsCrit"));
  }
  EXPECT_EQ(TalantController::GetTalantValue("TsCrit"), 3);
  EXPECT_FALSE(shop.CanBuyTalent());
  EXPECT_TRUE(Shows(shop, "allLearnedText"));
  EXPECT_FALSE(Shows(shop, "price"));
  EXPECT_FALSE(Shows(shop, "notEnoughLevelText"));
  const std::int64_t gold = shop::Gold::GetCurrentGold();
  // The real button is pressed and the press given its time, so that unchanged gold means a
  // refused purchase and not one still to come.
  shop.transform().Find("buyButton")->gameObject().GetComponent<engine::Button>()->Press();
  world.RunFor(testing_support::kButtonPress);
  EXPECT_EQ(shop::Gold::GetCurrentGold(), gold);
  for (const core::TalantDefinition& t : map.talants) EXPECT_EQ(TalantController::GetTalantValue(t.name), t.maxCount) << t.name;
}

// Stored indices out of range: a price index past the table is its last entry, a negative one its
// first.
TEST_F(TalentsShop, AStoredPriceIndexOutOfTheTableIsKeptWithinIt) {
  for (const auto& [stored, price] : std::vector<std::pair<int, int>>{{7, 400}, {-3, 100}}) {
    SCOPED_TRACE(stored);
    // Written before Build, as the shop reads it when it starts. For a table of three, 7 is taken
    // as index 2 (400) and -3 as index 0 (100).
    DeviceSettings::SetInt(TalentsPanel::kCostIndexKey, stored);
    TalentsPanel& shop = Build(ShopData({100, 200, 400}));
    EXPECT_EQ(shop.price(), price);
    // The label is compared as well as the number, so the index used for the text is kept in range
    // too.
    EXPECT_EQ(shop.transform().Find("price/priceText")->gameObject().GetComponent<engine::Text>()->text(), std::to_string(price));
    engine::Destroy(window->gameObject());
    world.Step();
  }
}

// A slot for each talent gained, with its level; a click shows the talent's description and tints
// only the slot clicked last.
TEST_F(TalentsShop, SlotsShowTheGainedLevelsAndTheClickedOneIsTinted) {
  TalantController::SetTalantValue("TsHealth", 2);
  TalantController::SetTalantValue("TsCrit", 3);
  TalantController::SetTalantValue("TsOne", 1);
  // The list fixes the first two purchases: TsDamage, which has no slot yet, and TsHealth, which
  // has one. Making a slot and updating one are thus both covered.
  TalentsPanel& shop = Build(ShopData({100}, {"TsDamage", "TsHealth"}));
  // Looks the slot up at each call, so it reads the current text; it may be used only for a gained
  // talent, since SlotOf gives null for the others.
  const auto value = [&](const char* talent) {
    return shop.SlotOf(talent)->transform().Find("value")->gameObject().GetComponent<engine::Text>()->text();
  };
  EXPECT_EQ(value("TsHealth"), "2");
  EXPECT_EQ(value("TsCrit"), "3");
  EXPECT_EQ(shop.SlotOf("TsDamage"), nullptr) << "not gained yet";
  shop.BuyTalent();
  ASSERT_NE(shop.SlotOf("TsDamage"), nullptr);
  EXPECT_EQ(value("TsDamage"), "1");
  // Held across the purchase to show that the slot is updated in place and not replaced by a new
  // one.
  heroes::TalentSlot* health = shop.SlotOf("TsHealth");
  shop.BuyTalent();
  EXPECT_EQ(shop.SlotOf("TsHealth"), health) << "its old slot";
  EXPECT_EQ(value("TsHealth"), "3");

  heroes::TalentSlot* a = shop.SlotOf("TsHealth");
  heroes::TalentSlot* b = shop.SlotOf("TsCrit");
  engine::PointerEventData click;
  struct Step {
    heroes::TalentSlot* clicked;
    bool aTinted, bTinted;
  };
  // The last step clicks the same slot again: it stays tinted, as a click selects and does not
  // toggle.
  for (const Step& step : {Step{a, true, false}, Step{b, false, true}, Step{a, true, false}, Step{a, true, false}}) {
    step.clicked->OnPointerClick(click);
    EXPECT_EQ(a->highlighted(), step.aTinted);
    EXPECT_EQ(b->highlighted(), step.bTinted);
  }
  EXPECT_FALSE(shop.transform().Find("description")->gameObject().GetComponent<engine::Text>()->text().empty());
  // The list is used up by now, so this talent is drawn; clearing the tint and the description
  // must not depend on which one it is.
  shop.BuyTalent();
  EXPECT_FALSE(a->highlighted()) << "a purchase clears the highlight";
  EXPECT_TRUE(shop.transform().Find("description")->gameObject().GetComponent<engine::Text>()->text().empty());
}

// The bottom bar's talents arrow: shown while the shop can sell and the talents screen is not the
// one shown; it bobs while shown.
TEST_F(TalentsShop, TheBottomBarsArrowPointsAtTheTalentsWhileTheShopCanSell) {
  // Registered first, since the main menu's layout is asked for by name on the next line.
  scenes::RegisterLayouts();
  engine::GameObject* screen = engine::Layouts::Instantiate("MainMenu", nullptr);
  auto& bar = testing_support::InstantiatePanel<ui::BottomMenu>("BottomMenu", engine::Layouts::Find(screen, "SafeArea"));
  // The shop is put on the bar's own talents screen, where the arrow's conditions can find it and
  // where changing tabs shows and hides it.
  TalentsPanel& shop = Build(ShopData({100}), bar.transform().Find("ScreensLine/TalentsScreen"));
  engine::GameObject& arrow = bar.transform().Find("Bar/talents/arrow")->gameObject();
  world.Step();
  ASSERT_TRUE(shop.CanBuyTalent());
  EXPECT_TRUE(arrow.activeSelf());

  auto* rect = arrow.GetComponent<engine::RectTransform>();
  // Taken from the arrow itself, so the heights below are compared with its starting place and not
  // with a number repeated from the layout.
  const float rest = arrow.GetComponent<heroes::TalentArrow>()->startPosY();
  // Shown again: it bobs from its resting height.
  arrow.SetActive(false);
  // Being switched off brings it back to its start at once; otherwise each showing could begin
  // higher than the one before.
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, rest);
  arrow.SetActive(true);
  world.RunFor(heroes::TalentArrow::kUpTime);
  // Frames do not end exactly at the top of the movement, hence the wide tolerance of 0.5; at
  // rest, below, 0.01 is enough.
  EXPECT_NEAR(rect->anchoredPosition().y, rest + heroes::TalentArrow::kUpValue, 0.5f);
  world.RunFor(heroes::TalentArrow::kDownTime);
  EXPECT_NEAR(rect->anchoredPosition().y, rest, 0.5f);

  // Opening the talents tab hides the arrow though the shop can still sell, and the map tab brings
  // it back, so the gold is not what changed it.
  bar.transform().Find("Bar/talents")->gameObject().GetComponent<engine::Button>()->Press();
  world.RunFor(testing_support::kButtonPress);
  EXPECT_FALSE(arrow.activeSelf()) << "the talents screen shows";
  EXPECT_NEAR(rect->anchoredPosition().y, rest, 0.01f) << "at rest";
  bar.transform().Find("Bar/map")->gameObject().GetComponent<engine::Button>()->Press();
  world.RunFor(testing_support::kButtonPress);
  EXPECT_TRUE(arrow.activeSelf());
  // One less than the price of 100. Nothing is published by the test; a step of the world is
  // enough for the arrow to notice.
  shop::Gold::SetCurrentGold(99);
  world.Step();
  EXPECT_FALSE(arrow.activeSelf()) << "too little gold";
}

}  // namespace
