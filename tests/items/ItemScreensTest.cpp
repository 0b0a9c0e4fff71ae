/*
 * Drives the menu's item screens over a small catalogue: tiles, information, upgrade, purchase,
 * sale and the upgrade tour. A test sets up the items, calls Load to build the saved store and the
 * owned-items store, creates the panels it needs and then acts through events or button methods.
 * Panels must exist before the event that opens them is published. Results are read from three
 * places: the texts and active flags of the layout, the saved keys, and the events counted by
 * ItemScreensPublished. The sale and payment tests check the saved values themselves, not just the
 * display.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/input/InputState.h"
#include "engine/loc/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/ItemBreakDownData.h"
#include "src/core/data/ItemProgressList.h"
#include "src/core/data/ItemsMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/items/ItemSlot.h"
#include "src/items/ItemSlotEvents.h"
#include "src/items/ItemSlotMenu.h"
#include "src/offers/DailyOffersEvents.h"
#include "src/items/ItemsController.h"
#include "src/items/buy/ItemBuyEvents.h"
#include "src/items/buy/ItemBuyPanel.h"
#include "src/items/info/ItemInfo.h"
#include "src/items/info/ItemInfoStats.h"
#include "src/items/info/ItemLevelOneStats.h"
#include "src/items/info/SellItemPanel.h"
#include "src/items/upgrade/ItemBreakdownSlot.h"
#include "src/items/upgrade/ItemResourceSlot.h"
#include "src/items/upgrade/ItemUpgradeEvents.h"
#include "src/items/upgrade/ItemUpgradePanel.h"
#include "src/items/upgrade/ItemUpgradeStats.h"
#include "src/items/upgrade/ItemUpgradeTutorial.h"
#include "src/items/upgrade/ItemsBreakdownList.h"
#include "src/items/info/ItemInfoEvents.h"
#include "src/items/ItemEvents.h"
#include "src/progression/BattlePassEvents.h"
#include "src/shop/CrystalsEvents.h"
#include "src/shop/Gold.h"
#include "src/shop/GoldEvents.h"
#include "src/ui/widgets/SButton.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestItems.h"
#include "tests/support/TestWorld.h"
#include "tests/support/WrittenKeys.h"

namespace {

using backend::NetworkPrefs;
using engine::Json;

// Three levels of 100 points each; a common item tops out at 200 points (level index 2).
core::ItemProgressList ScreensProgress() {
  core::ItemProgressList list;
  list.name = "test";
  list.commonMaxLevel = 3;
  for (int i = 0; i < 3; ++i) {
    core::ItemProgressData row;
    row.itemsCount = 3;
    row.commonExperience = row.rareExperience = row.epicExperience = row.goldExperience = row.legendaryExperience = 100;
    row.price = 10;
    list.data.push_back(row);
  }
  return list;
}

// One saved copy, in the form of the "Items" key. Slot -1 means not equipped. The id belongs to
// the owned copy and has nothing to do with the item's number in the catalogue; the name links the
// two, tkTestItem1 being weaponA.
Json ScreensRecord(const std::string& name, int exp, int slot, int id) {
  return Json{{"itemName", name}, {"exp", exp}, {"equipedSlot", slot}, {"id", id}};
}


// A loaded store over a catalogue of a weapon (1), a second weapon (2) and a necklace (3), the
// owned-items store loaded from it, and the menu's item screens.
struct ItemScreens : ::testing::Test {
  ItemScreens() {
    // The progress pointers are set before the catalogue is built from the items. A test that
    // changes an item later has to build the catalogue again, while a change to progress itself is
    // seen at once through the shared pointer.
    for (core::Item* item : {&weaponA, &weaponB, &necklace}) item->progress = &progress;
    weaponA.itemType = weaponB.itemType = core::ItemType::weapon;
    weaponA.nameID = "weaponA";
    weaponB.nameID = "weaponB";
    necklace.itemType = core::ItemType::necklace;
    necklace.nameID = "necklace";
    catalogue = core::ItemsMap{{weaponA, weaponB, necklace}};
    // A fed common item is worth 30 points.
    breakdown.commonValue = 30;
  }
  // The order matters: saved keys first, then the preferences that read them, then the store with
  // its catalogue and breakdown values. The event comes last, because it is what makes the store
  // read its items. The catalogue is passed by address, so finish changing it before this call.
  void Load(Json prefs) {
    testing_support::LoadStore("a", std::move(prefs));
    engine::GameObject::Create("NetworkPrefs").AddComponent<backend::NetworkPrefs>();
    store = &engine::GameObject::Create("Items").AddComponent<items::ItemsController>();
    store->set_catalogue(&catalogue);
    store->set_breakdownData(&breakdown);
    core::GlobalEventManager::Get().GetEvent<progression::OnBattlePassDataReadyEvent>().Publish();
  }
  // The catalogue's entry by position, counted from 0; 0 is weaponA and 2 the necklace. Tests
  // compare its address with the configuration that an owned copy points to.
  const core::Item& Owned(int index) const { return catalogue.Item(index); }
  // The id is that of the saved copy. The panel is created first, as it can only hear the click
  // once it exists.
  items::ItemUpgradePanel& OpenUpgrade(int id) {
    auto& panel = testing_support::InstantiatePanel<items::ItemUpgradePanel>("ItemUpgradePanel");
    core::GlobalEventManager::Get().GetEvent<items::OnItemUpgradeClickEvent>().Publish(id);
    return panel;
  }
  static std::string TextAt(engine::Component& panel, const std::string& path) {
    engine::Transform* at = panel.transform().Find(path);
    return at ? at->gameObject().GetComponent<engine::Text>()->text() : "<none>";
  }
  // Reads the part's own flag, not its parents'. A path that leads nowhere counts as inactive.
  static bool ActiveAt(engine::Component& panel, const std::string& path) {
    engine::Transform* at = panel.transform().Find(path);
    return at && at->gameObject().activeSelf();
  }

  // World and scope come first because the items and the store below are made inside the client's
  // context.
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  core::ItemProgressList progress = ScreensProgress();
  core::Item weaponA = testing_support::MakeItem(1, core::ItemQuality::common);
  core::Item weaponB = testing_support::MakeItem(2, core::ItemQuality::common);
  core::Item necklace = testing_support::MakeItem(3, core::ItemQuality::common);
  core::ItemsMap catalogue{{}};
  core::ItemBreakDownData breakdown;
  items::ItemsController* store = nullptr;
};

// Counts the publications of a signal while it lives.
template <class E>
struct ItemScreensPublished {
  ItemScreensPublished() { core::GlobalEventManager::Get().GetEvent<E>().Subscribe(this, &ItemScreensPublished::On); }
  ~ItemScreensPublished() { core::GlobalEventManager::Get().GetEvent<E>().Unsubscribe(this, &ItemScreensPublished::On); }
  void On() { ++count; }
  int count = 0;
};

TEST_F(ItemScreens, ATileShowsItsCopiesAndTurnsUpgradableOnce) {
  Load(Json::object());
  engine::GameObject& inventory = engine::GameObject::Create<engine::RectTransform>("Inventory");
  auto& tile = testing_support::InstantiatePanel<items::ItemSlot>("ItemSlot", &inventory.transform());
  ItemScreensPublished<items::AddCanUpgradeItemEvent> upgradable;

  tile.SetItem(Owned(0), 0, &inventory.transform());
  tile.SetItemsCount(2);
  EXPECT_EQ(tile.GetProgressText(), "2/3");
  EXPECT_FLOAT_EQ(tile.GetFillAmount(), 2.0f / 3.0f);
  EXPECT_EQ(upgradable.count, 0);
  // Three copies reach the step, so the tile announces itself and swaps its bars. Five are more of
  // the same state.
  tile.SetItemsCount(3);
  tile.SetItemsCount(5);  // still upgradable: no second announcement
  EXPECT_EQ(upgradable.count, 1);
  EXPECT_TRUE(ActiveAt(tile, "content/fullProgressBar"));
  EXPECT_FALSE(ActiveAt(tile, "content/progressBar"));

  // A tile of another item of the same name but another type does not follow the count.
  auto& other = testing_support::InstantiatePanel<items::ItemSlot>("ItemSlot", &inventory.transform());
  core::Item sameName = necklace;
  sameName.nameID = weaponA.nameID;
  other.SetItem(sameName, 0, &inventory.transform());
  // The event names the tile as the source and 1 as its new count; other tiles of the same item
  // would follow. Matching by name alone would wrongly change the necklace too.
  core::GlobalEventManager::Get().GetEvent<items::ItemsChangeEvent>().Publish({&tile, 1});
  EXPECT_EQ(tile.GetItemsCount(), 1);
  EXPECT_EQ(other.GetItemsCount(), 0);

  // At the maximum level the count no longer matters.
  tile.SetItem(Owned(0), 3, &inventory.transform());
  tile.SetItemsCount(9);
  EXPECT_EQ(tile.GetProgressText(), "max");
  EXPECT_FLOAT_EQ(tile.GetFillAmount(), 1);
  EXPECT_FALSE(tile.CanUpgrade());
  EXPECT_EQ(upgradable.count, 1);
}

TEST_F(ItemScreens, AnEntryAskingNoCopiesFillsNothing) {
  // The tile's share is copies divided by copies asked, so a step asking none would divide by
  // zero. The change reaches the catalogue's items through their shared progress pointer, without
  // a rebuild.
  progress.data[0].itemsCount = 0;
  Load(Json::object());
  auto& tile = testing_support::InstantiatePanel<items::ItemSlot>("ItemSlot");
  tile.SetItem(Owned(0), 0, nullptr);
  EXPECT_FLOAT_EQ(tile.GetFillAmount(), 0);
}

TEST_F(ItemScreens, TheInformationWindowFitsItsRowsAndOffersTheSaleOnlyAtLevelOne) {
  // A necklace whose main stat is its only stat, without perk or effect: no row at all.
  necklace.mainStat = core::ItemMainStat::health;
  necklace.health = 40;
  catalogue = core::ItemsMap{{weaponA, weaponB, necklace}};
  Load({{"TutorialPassed", 1},
        {"Items", Json::array({ScreensRecord("tkTestItem3", 0, -1, 0), ScreensRecord("tkTestItem3", 150, -1, 1)}).dump()}});
  auto& info = testing_support::InstantiatePanel<items::ItemInfo>("ItemInfo");
  auto& tile = testing_support::InstantiatePanel<items::ItemSlot>("ItemSlot");
  tile.SetItem(store->GetItemConfig("tkTestItem3") ? *store->GetItemConfig("tkTestItem3") : necklace, 0, nullptr);
  // The window finds the owned copy by this id. Below, only the id changes while the tile's own
  // level stays 0, and the window still shows another level.
  tile.SetID(0);
  tile.OnClick();
  ASSERT_TRUE(info.isShown());
  auto* frame = dynamic_cast<engine::RectTransform*>(info.transform().Find("content/Frame"));
  ASSERT_NE(frame, nullptr);
  EXPECT_FLOAT_EQ(frame->sizeDelta().y, 716);  // 976 - 150 - 55 x 7 is below the floor
  EXPECT_FALSE(ActiveAt(info, "content/Frame/stats/title"));
  EXPECT_TRUE(ActiveAt(info, "content/Frame/buttons/sellButton"));

  tile.SetID(1);  // 150 points: level 2
  tile.OnClick();
  EXPECT_FALSE(ActiveAt(info, "content/Frame/buttons/sellButton"));

  // Above the floor the height is the formula's: an effect shown, two rows of six used.
  EXPECT_FLOAT_EQ(items::ItemInfo::WindowHeight(4, 6, true), 976 - 55 * 4);
  EXPECT_FLOAT_EQ(items::ItemInfo::WindowHeight(6, 6, false), 716);
}

// The shown rows of a stats block: name, value and (upgrade rows) the value after the preview.
struct ItemScreensStatRow {
  std::string name, value, after;
  bool operator==(const ItemScreensStatRow&) const = default;
};
// Hidden rows are skipped, because blocks reuse their rows and an old one may still hold text. A
// row without a text of the asked name gives an empty string, so rows of both windows compare with
// the same struct.
std::vector<ItemScreensStatRow> ShownStatRows(engine::Transform* rows) {
  std::vector<ItemScreensStatRow> shown;
  if (!rows) return shown;
  for (int i = 0; i < rows->childCount(); ++i) {
    engine::Transform& row = rows->GetChild(i);
    if (!row.gameObject().activeSelf()) continue;
    const auto text = [&](const char* name) {
      engine::Transform* at = engine::Layouts::Find(&row.gameObject(), name);
      return at ? at->gameObject().GetComponent<engine::Text>()->text() : std::string();
    };
    shown.push_back({text("statName"), text("statValue"), text("statValueAfterUpgrade")});
  }
  return shown;
}

// Each window lists the stats the item carries in its type's order; the information window
// leaves out the main stat, the upgrade preview shows it and, with levels gained, the value after.
TEST_F(ItemScreens, TheStatRowsFollowTheItemTypesOrderInBothWindows) {
  using engine::Localization;
  // Expected names go through the same translation as the window's, so the test does not depend on
  // the language in use.
  const auto tr = [](const char* term) { return Localization::Translate(term); };
  necklace.mainStat = core::ItemMainStat::damage;
  necklace.damage = 5;
  necklace.addDamage = 2;
  necklace.health = 40;
  necklace.addHealth = 10;
  necklace.defence = 3;
  necklace.addDefence = 1;
  necklace.crit = 0.1f;
  necklace.addCrit = 0.05f;
  weaponA.mainStat = core::ItemMainStat::baseDamage;
  weaponA.baseDamage = 12;
  weaponA.damage = 4;
  weaponA.defence = 2;
  // Rebuilt after the stats were set; the two ItemData below point into this catalogue, not to the
  // fixture's own items.
  catalogue = core::ItemsMap{{weaponA, weaponB, necklace}};
  Load(Json::object());
  const items::ItemData necklaceData{0, &catalogue.Item(2)};
  const items::ItemData weaponData{1, &catalogue.Item(0)};

  auto& info = testing_support::InstantiatePanel<items::ItemInfo>("ItemInfo");
  engine::Transform* infoStats = info.transform().Find("content/Frame/stats");
  ASSERT_NE(infoStats, nullptr);
  auto* infoRows = infoStats->gameObject().GetComponent<items::ItemInfoStats>();
  ASSERT_NE(infoRows, nullptr);
  // At level 2 each stat is its base plus two additions: defence 3 + 2 x 1 = 5, health 40 + 2 x 10
  // = 60, crit 0.1 + 2 x 0.05 = 20 %. Damage is the main stat and is left out.
  infoRows->UpdateStats(necklaceData, 2);
  EXPECT_EQ(ShownStatRows(infoStats->Find("rows")),
            (std::vector<ItemScreensStatRow>{{tr("tkDefence"), "5", ""}, {tr("tkHealth"), "60", ""},
                                             {tr("tkCritChance"), "20.0%", ""}}));
  EXPECT_EQ(infoRows->GetNotUsedRowsNumber(), infoRows->GetMaxStatsCount() - 3);
  // A weapon shows no defence there, and its main base damage stays apart.
  infoRows->UpdateStats(weaponData, 0);
  EXPECT_EQ(ShownStatRows(infoStats->Find("rows")), (std::vector<ItemScreensStatRow>{{tr("tkDamage"), "4", ""}}));

  auto& upgrade = testing_support::InstantiatePanel<items::ItemUpgradePanel>("ItemUpgradePanel");
  engine::Transform* upgradeStats = upgrade.transform().Find("content/itemStats");
  ASSERT_NE(upgradeStats, nullptr);
  auto* upgradeRows = upgradeStats->gameObject().GetComponent<items::ItemUpgradeStats>();
  ASSERT_NE(upgradeRows, nullptr);
  // Level 2 with one level gained: health goes from 60 to 70 and damage from 5 + 2 x 2 = 9 to 11.
  // The order differs from the information window's, with health before defence.
  upgradeRows->UpdateStats(necklaceData, 2, 1);
  EXPECT_EQ(ShownStatRows(upgradeStats->Find("rows")),
            (std::vector<ItemScreensStatRow>{{tr("tkHealth"), "60", "70"},
                                             {tr("tkDefence"), "5", "6"},
                                             {tr("tkDamage"), "9", "11"},
                                             {tr("tkCritChance"), "20.0%", "25.0%"}}));
  // Without levels gained a reused row keeps no value after, and a weapon leads with its rate.
  upgradeRows->UpdateStats(weaponData, 0, 0);
  EXPECT_EQ(ShownStatRows(upgradeStats->Find("rows")),
            (std::vector<ItemScreensStatRow>{{tr("tkDPS"), "0.0", ""},
                                             {tr("tkDamage"), "12", ""},
                                             {tr("tkDamage"), "4", ""},
                                             {tr("tkDefence"), "2", ""}}));
}

TEST_F(ItemScreens, LevelOneCritChanceRoundsHalvesToEven) {
  // 0.125 is exact in binary, so this is a true half: 12.5 goes to the even 12, where rounding
  // halves up would give 13. The 13.5 of the next value goes to 14 either way.
  necklace.crit = 0.125f;
  necklace.attackSpeed = 0.135f;
  const auto rows = items::ItemLevelOneStats(necklace, true);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].second, "12%");
  EXPECT_EQ(rows[1].second, "14%");
}

// 100 resource points, no fed item: 100 gold; the owned gold exactly that much, or one short.
struct ResourceUpgrade : ItemScreens, ::testing::WithParamInterface<long long> {};

TEST_P(ResourceUpgrade, PointsCostGoldAndOneBatchWritesGoldItemsAndResource) {
  const long long gold = GetParam();
  // The store holds 150 points, more than the 100 to be spent, so the remainder can be checked as
  // well.
  Load({{"Gold", gold}, {"itemResource", 150}, {"Items", Json::array({ScreensRecord("tkTestItem1", 0, 0, 0)}).dump()}});
  items::ItemUpgradePanel& panel = OpenUpgrade(0);
  ItemScreensPublished<shop::OnPurchaseForGoldFailEvent> goldFails;
  // Nothing is chosen yet, so there is nothing to pay for and no button to press.
  EXPECT_FALSE(ActiveAt(panel, "content/upgradeButton"));
  EXPECT_EQ(TextAt(panel, "content/upgradeButton/priceText"), "0");

  // A hundred points fill the first level exactly, hence the "+1", and each point costs one gold.
  core::GlobalEventManager::Get().GetEvent<items::OnAddItemResourceSlotCickEvent>().Publish(100);
  EXPECT_EQ(TextAt(panel, "content/upgradeButton/priceText"), "100");
  EXPECT_EQ(TextAt(panel, "content/itemInfo/itemAddLevelText"), "+1");
  panel.TryUpgrade();
  if (gold >= 100) {
    // The exact list shows that the three keys are written together and that nothing else is.
    // Gold, item and resource must change as one, or a lost write could take the payment without
    // the points.
    EXPECT_EQ(testing_support::WrittenKeys(), (std::vector<std::string>{"Gold", "Items", "itemResource"}));
    EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 0);
    EXPECT_EQ(NetworkPrefs::GetInt("itemResource"), 50);
    EXPECT_EQ(Json::parse(NetworkPrefs::GetString("Items"))[0]["exp"], 100);
    EXPECT_EQ(goldFails.count, 0);
  } else {
    // One gold short: the refusal has to come before any write, so the saved keys, the item's
    // points and the resource stay as they were.
    EXPECT_TRUE(testing_support::WrittenKeys().empty());
    EXPECT_EQ(goldFails.count, 1);
    EXPECT_EQ(store->GetItemData(0)->experience, 0);
  }
}

// The two values stand on either side of the price of 100, so both branches of the test run.
INSTANTIATE_TEST_SUITE_P(ExactAndShort, ResourceUpgrade, ::testing::Values(100LL, 99LL));

TEST_F(ItemScreens, AnUpgradeToTheMaximumChargesOnlyUpToItAndRefusesMore) {
  // Two fed weapons of 30 points each; the item stands 40 points below its maximum of 200.
  Load({{"Gold", 1000}, {"itemResource", 500},
        {"Items", Json::array({ScreensRecord("tkTestItem1", 160, 0, 0), ScreensRecord("tkTestItem2", 0, -1, 1),
                               ScreensRecord("tkTestItem2", 0, -1, 2), ScreensRecord("tkTestItem2", 0, 0, 3),
                               ScreensRecord("tkTestItem3", 0, -1, 4)}).dump()}});
  items::ItemUpgradePanel& panel = OpenUpgrade(0);
  // A copy of the list of slots; the same two tiles are used again after the upgrade.
  const std::vector<items::ItemBreakdownSlot*> fed = panel.breakdownList()->slots();
  // Neither the item itself, nor an equipped weapon, nor the necklace is offered.
  ASSERT_EQ(fed.size(), 2u);
  EXPECT_EQ(fed[0]->itemData()->id, 1);
  EXPECT_EQ(fed[1]->itemData()->id, 2);

  // 160 + 30 is 190, still short of 200, so the item is not yet at its maximum.
  fed[0]->OnSelectSlotButtonClick();
  EXPECT_FALSE(panel.IsMaxLevel());
  fed[0]->OnSelectSlotButtonClick();  // deselected: back to the opening texts
  EXPECT_EQ(TextAt(panel, "content/itemInfo/addResourceText"), "");
  EXPECT_EQ(panel.totalExperience(), 0);

  // Selected again, for the tile's 30 points; the next line adds 25 from the resource, 55 in all
  // where 40 are needed.
  fed[0]->OnSelectSlotButtonClick();
  core::GlobalEventManager::Get().GetEvent<items::OnAddItemResourceSlotCickEvent>().Publish(25);  // 55 > 40
  EXPECT_TRUE(panel.IsMaxLevel());
  EXPECT_EQ(TextAt(panel, "content/itemInfo/progress/progressText"), "Max");
  EXPECT_EQ(TextAt(panel, "content/upgradeButton/priceText"), "40");  // the points past it cost nothing
  fed[1]->OnSelectSlotButtonClick();
  EXPECT_FALSE(fed[1]->isSelected());  // refused at the maximum

  panel.TryUpgrade();
  EXPECT_EQ(store->GetItemData(0)->experience, 200);
  // 1000 less the 40 points that counted. The fed weapon gives its whole 30, so the resource has
  // to cover only the last 10.
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 960);
  EXPECT_EQ(NetworkPrefs::GetInt("itemResource"), 490);  // 10 of the 25 points were needed
  // The upgraded state must hold after the panel has had time to play out, not just at the click.
  world.RunFor(0.5);
  EXPECT_EQ(TextAt(panel, "content/itemInfo/progress/progressText"), "Max");
  EXPECT_FALSE(ActiveAt(panel, "content/upgradeButton"));
  fed[1]->OnSelectSlotButtonClick();
  EXPECT_FALSE(fed[1]->isSelected());
}

TEST_F(ItemScreens, HeldPlusMovesPointsUntilTheMaximumAndMinusGivesThemBack) {
  // The item stands at 195 of 200, so the hold has to stop at the fifth point although 500 are in
  // store.
  Load({{"Gold", 1000}, {"itemResource", 500}, {"Items", Json::array({ScreensRecord("tkTestItem1", 195, 0, 0)}).dump()}});
  items::ItemUpgradePanel& panel = OpenUpgrade(0);
  items::ItemResourceSlot* slot = panel.breakdownList()->resourceSlot();
  auto* plus = panel.transform().Find("content/itemsBreakdownList/resourceSlot/plusButton")->gameObject().GetComponent<ui::SButton>();
  // A held button needs both the key state and the pointer event. The hold below ends with the
  // key's release alone; no pointer-up event is sent.
  engine::InputState::Get().PressKey(engine::KeyCode::Mouse0);
  engine::PointerEventData press;
  plus->OnPointerDown(press);
  world.RunFor(0.5);
  EXPECT_EQ(slot->selectedResource(), 1);  // one at the press, then a second's wait
  world.RunFor(6);
  EXPECT_EQ(slot->selectedResource(), 5);  // the item needed 5 points: no point more is taken
  // Points only move between the two sides: what is selected has left the stock, and the sum stays
  // 500.
  EXPECT_EQ(slot->resource() + slot->selectedResource(), 500);
  engine::InputState::Get().ReleaseKey(engine::KeyCode::Mouse0);
  world.Step();

  auto* minus = panel.transform().Find("content/itemsBreakdownList/resourceSlot/minusButton")->gameObject().GetComponent<ui::SButton>();
  engine::InputState::Get().PressKey(engine::KeyCode::Mouse0);
  minus->OnPointerDown(press);
  // Short enough for the press itself to count and no repeat to follow, so exactly one point goes
  // back.
  world.RunFor(0.2);
  engine::InputState::Get().ReleaseKey(engine::KeyCode::Mouse0);
  world.Step();
  EXPECT_EQ(slot->selectedResource(), 4);
  // The panel's total has to follow the slot down as well, not only up.
  EXPECT_EQ(panel.totalExperience(), 4);
}

// A pack of three necklaces for 5 crystals, with 4 or 5 owned.
struct JinnPack : ItemScreens, ::testing::WithParamInterface<int> {};

TEST_P(JinnPack, AWalletThatCannotPayGrantsNothingAndThePanelCloses) {
  const int crystals = GetParam();
  const bool pays = crystals >= 5;
  // The wallet is set to the parameter: 4 is one crystal short of the price and 5 pays it exactly,
  // leaving 0.
  Load({{"Crystals", crystals}, {"CrystalsEarned", 0}});
  auto& panel = testing_support::InstantiatePanel<items::ItemBuyPanel>("ItemBuyPanel");
  ItemScreensPublished<shop::OnPurchaseForCrystalsFailEvent> fails;
  // The pack is built in place: 3 is the number of copies and 5 the price in crystals. Neither an
  // advertisement nor a free offer is involved.
  core::GlobalEventManager::Get().GetEvent<items::OnBuyItemClickEvent>().Publish({&Owned(2), 3, 1, 5, false, false});
  world.RunFor(0.5);
  ASSERT_TRUE(panel.isShown());
  EXPECT_EQ(TextAt(panel, "Window/Frame/buyButton/pricePanel/priceText"), "5");
  panel.OnBuyClick();
  world.RunFor(0.5);
  // The panel closes in both cases; only the failure event and the unchanged wallet tell a refusal
  // from a purchase.
  EXPECT_FALSE(panel.isShown());
  EXPECT_EQ(fails.count, pays ? 0 : 1);
  // Each copy of the pack becomes an owned item of its own, so three necklaces are three entries.
  EXPECT_EQ(store->GetAllItemsData().size(), pays ? 3u : 0u);
  EXPECT_EQ(NetworkPrefs::GetInt("Crystals"), pays ? 0 : crystals);
}

INSTANTIATE_TEST_SUITE_P(ShortAndEnough, JinnPack, ::testing::Values(4, 5));

TEST_F(ItemScreens, TheTourEquipsACopyForALoneWeaponAndFollowsOnlyItsOwnOrder) {
  Load({{"TutorialPassed", 1}, {"Items", Json::array({ScreensRecord("tkTestItem2", 0, -1, 0)}).dump()}});
  auto& tutorial = testing_support::InstantiatePanel<items::ItemUpgradeTutorial>("ItemUpgradeTutorial");
  items::ItemUpgradePanel& panel = testing_support::InstantiatePanel<items::ItemUpgradePanel>("ItemUpgradePanel");
  // Of the five parts only the last is given, the upgrade panel's close button, which the tour
  // hides while it runs and brings back at its end.
  tutorial.SetSceneParts({nullptr, nullptr, nullptr, nullptr, &panel.transform().Find("content/closeButton")->gameObject()});
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  bus.GetEvent<items::OnItemUpgradeClickEvent>().Publish(0);  // before the tour: ignored
  // The panel itself did answer the click and opened, though the tour did not, so it is closed
  // again before the tour starts.
  panel.Hide();

  // Starts the tour. The key is saved at once, not at the end, so a tour that is broken off still
  // counts as shown.
  bus.GetEvent<items::CharacterButtonClickEvent>().Publish();
  EXPECT_EQ(NetworkPrefs::GetInt(items::ItemUpgradeTutorial::kShowedKey), 1);
  EXPECT_TRUE(items::ItemUpgradeTutorial::isRun());
  // The first weapon of the catalogue, equipped, before the owned one.
  const auto& owned = store->GetAllItemsData();
  // The player owned one weapon and the tour needs two: one to upgrade and one to feed. It adds
  // weaponA, equipped in slot 0, and the loaded weapon with id 0 moves to second place.
  ASSERT_EQ(owned.size(), 2u);
  EXPECT_EQ(owned[0]->itemConfig, &Owned(0));
  EXPECT_EQ(owned[0]->equipedSlot, 0);
  EXPECT_EQ(owned[1]->id, 0);
  EXPECT_EQ(tutorial.stepNumber(), 1);

  bus.GetEvent<items::OnItemUpgradeClickEvent>().Publish(owned[0]->id);  // out of order
  EXPECT_EQ(tutorial.stepNumber(), 1);
  // Step 1 waits for a click on a tile, so the upgrade click above changed nothing. Each following
  // event moves the tour on by one step, and only in this order.
  bus.GetEvent<items::OnItemSlotClick>().Publish(nullptr);
  EXPECT_EQ(tutorial.stepNumber(), 2);
  bus.GetEvent<items::OnItemUpgradeClickEvent>().Publish(owned[0]->id);
  EXPECT_EQ(tutorial.stepNumber(), 3);
  // The tour's tile is the lone owned weapon, never the upgraded or an equipped one.
  const std::vector<items::ItemBreakdownSlot*> fed = panel.breakdownList()->slots();
  ASSERT_EQ(fed.size(), 1u);
  EXPECT_EQ(fed[0]->itemData()->id, 0);
  // The other ways forward are hidden, so feeding the one tile is the only thing left to do.
  EXPECT_FALSE(ActiveAt(panel, "content/itemsBreakdownList/resourceSlot"));
  EXPECT_FALSE(ActiveAt(panel, "content/closeButton"));
  fed[0]->OnSelectSlotButtonClick();
  fed[0]->OnSelectSlotButtonClick();  // never deselected during the tour
  EXPECT_TRUE(fed[0]->isSelected());
  EXPECT_EQ(tutorial.stepNumber(), 4);
  // The upgrade ends the tour: the step goes to -1 and the close button returns.
  bus.GetEvent<items::OnItemUpgradeEvent>().Publish();
  EXPECT_EQ(tutorial.stepNumber(), -1);
  EXPECT_FALSE(items::ItemUpgradeTutorial::isRun());
  EXPECT_TRUE(ActiveAt(panel, "content/closeButton"));
}

// A player who has already upgraded needs no tour. The upgrade event saves the same key that a
// started tour would, and the later click on the character button then starts nothing.
TEST_F(ItemScreens, AnUpgradeBeforeTheTourMarksItDone) {
  Load({{"TutorialPassed", 1}, {"Items", Json::array({ScreensRecord("tkTestItem1", 0, 0, 0)}).dump()}});
  auto& tutorial = testing_support::InstantiatePanel<items::ItemUpgradeTutorial>("ItemUpgradeTutorial");
  core::GlobalEventManager::Get().GetEvent<items::OnItemUpgradeEvent>().Publish();
  EXPECT_EQ(NetworkPrefs::GetInt(items::ItemUpgradeTutorial::kShowedKey), 1);
  core::GlobalEventManager::Get().GetEvent<items::CharacterButtonClickEvent>().Publish();
  EXPECT_FALSE(items::ItemUpgradeTutorial::isRun());
  EXPECT_EQ(tutorial.stepNumber(), -1);
}

TEST_F(ItemScreens, TheTileMenuOffersTheUpgradeOnlyForAnUpgradableUnequippedTile) {
  Load(Json::object());
  auto& menu = testing_support::InstantiatePanel<items::ItemSlotMenu>("ItemSlotMenu");
  auto& tile = testing_support::InstantiatePanel<items::ItemSlot>("ItemSlot");
  auto* group = menu.GetComponent<engine::CanvasGroup>();
  EXPECT_FALSE(group->shown());
  tile.SetItem(Owned(0), 0, nullptr);
  // Three copies of the three asked make the tile upgradable, so the menu shows the upgrade in
  // place of the information button.
  tile.SetItemsCount(3);
  menu.OnSlotClick(&tile);
  EXPECT_TRUE(group->shown());
  EXPECT_TRUE(ActiveAt(menu, "upgradeButton"));
  EXPECT_FALSE(ActiveAt(menu, "infoButton"));
  EXPECT_TRUE(ActiveAt(menu, "levelUpArrow"));
  tile.SetItemsCount(1);
  // The open menu does not follow the tile by itself here; it is told to read the new count.
  menu.UpdateMenu();
  EXPECT_FALSE(ActiveAt(menu, "upgradeButton"));
  EXPECT_TRUE(ActiveAt(menu, "infoButton"));

  engine::GameObject& place = engine::GameObject::Create<engine::RectTransform>("Place");
  // Playing the animation is what makes the tile count as equipped. The menu is still open from
  // before, so the next click must close it, not merely fail to open it.
  tile.PlayEquipAnimation(place.transform(), place.transform());
  menu.OnSlotClick(&tile);
  EXPECT_FALSE(group->shown());  // an equipped tile has no menu
}

TEST_F(ItemScreens, AFreeDailyOfferShowsItsMarkAndIsHandedToTheOffers) {
  Load(Json::object());
  auto& panel = testing_support::InstantiatePanel<items::ItemBuyPanel>("ItemBuyPanel");
  std::vector<offers::OfferInfo> handed;
  // A local listener with its own list. It lives on the stack, so it has to be unsubscribed before
  // the test can return.
  struct Handed {
    std::vector<offers::OfferInfo>* list;
    void On(const offers::OfferInfo& offer) { list->push_back(offer); }
  } handler{&handed};
  auto& click = core::GlobalEventManager::Get().GetEvent<offers::OnDailyOfferSlotClickEvent>();
  click.Subscribe(&handler, &Handed::On);
  offers::OfferInfo offer;
  offer.item = &Owned(2);
  offer.count = 2;
  offer.isFree = true;
  core::GlobalEventManager::Get().GetEvent<offers::OnBuyOfferItemClickEvent>().Publish(offer);
  EXPECT_TRUE(ActiveAt(panel, "Window/Frame/buyButton/free"));
  EXPECT_FALSE(ActiveAt(panel, "Window/Frame/buyButton/pricePanel"));
  EXPECT_TRUE(ActiveAt(panel, "Window/Frame/itemContent"));
  panel.OnBuyClick();
  // Done before the ASSERT below, which leaves the function on failure and would otherwise keep a
  // dead handler on the bus.
  click.Unsubscribe(&handler, &Handed::On);
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].item, &Owned(2));
  EXPECT_TRUE(store->GetAllItemsData().empty());  // the offers grant it, not the panel
}

}  // namespace

// A sale removes the item and pays its price in one batch of "Items" and "Gold", once however
// often the button is pressed; the wallet's coins land, and the information window hears the end.
// The owned item on sale (0 common, 1 rare) and its price.
struct ItemSale : ItemScreens, ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(ItemSale, RemovesTheItemAndPaysItsQualitysPriceInOneBatchOnce) {
  const auto [id, price] = GetParam();
  // Only the necklace is made rare, and the catalogue is built again before Load so that the store
  // sees the change.
  necklace.itemQuality = core::ItemQuality::rare;
  catalogue = core::ItemsMap{{weaponA, weaponB, necklace}};
  Load({{"Gold", 500},
        {"Items", Json::array({ScreensRecord("tkTestItem1", 0, -1, 0), ScreensRecord("tkTestItem3", 0, -1, 1)}).dump()}});
  // The wallet's display has to exist, since the sale sends its coins there.
  testing_support::InstantiatePanel<shop::Gold>("Gold");
  auto& panel = testing_support::InstantiatePanel<items::SellItemPanel>("SellItemPanel");
  auto& tile = testing_support::InstantiatePanel<items::ItemSlot>("ItemSlot");
  // The tile is given an id and no item; the sale window looks up the owned copy and its price by
  // that id.
  tile.SetID(id);
  ItemScreensPublished<items::OnItemSellEvent> sold;
  core::GlobalEventManager::Get().GetEvent<items::OnSellItemButtonClickEvent>().Publish(&tile);
  world.RunFor(1);
  ASSERT_TRUE(panel.isShown());
  EXPECT_EQ(TextAt(panel, "Window/Frame/goldPanel/goldCountText"), "<size=30>x</size>" + std::to_string(price));

  panel.OnSellClick();
  // The second press comes before any frame has run, when the first sale is already saved but its
  // window has not yet closed.
  panel.OnSellClick();
  // One batch with each key once, the items before the gold. A second sale, or a second payout,
  // would add keys or raise the sum past 512 or 613.
  EXPECT_EQ(testing_support::WrittenKeys(), (std::vector<std::string>{"Items", "Gold"}));
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 500 + price);
  EXPECT_EQ(store->GetItemData(id), nullptr);
  EXPECT_EQ(Json::parse(NetworkPrefs::GetString("Items")).size(), 1u);
  world.RunFor(2);
  // Checked only after two seconds, when the coins have landed and the window has closed.
  EXPECT_EQ(sold.count, 1);
  EXPECT_FALSE(panel.isShown());
  // Read again after the animation, because landing coins must not pay the price a second time.
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 500 + price);
}

// Each pair is an id and its price: copy 0 is the common weapon for 12, copy 1 the rare necklace
// for 113.
INSTANTIATE_TEST_SUITE_P(CommonAndRare, ItemSale, ::testing::Values(std::pair{0, 12}, std::pair{1, 113}));
