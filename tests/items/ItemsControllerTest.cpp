/*
 * Exercises the store of owned items and the facade that turns equipped items into start perks,
 * against an in-memory preference store. Each test seeds the "Items" text through the fixture's
 * Load, drives the controller by calls or global events, then checks either its records in memory
 * or the text written back. Equip changes and added items reach that text on a later world.Step(),
 * whereas an upgrade's writes can be read straight after the call. Assertions on stored text
 * therefore depend on whether a frame has been stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/ItemBreakDownData.h"
#include "src/core/data/ItemsMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/items/ItemEvents.h"
#include "src/items/Items.h"
#include "src/items/ItemsController.h"
#include "src/perks/AddBaseParamValueStartPerk.h"
#include "src/perks/HeroStartPerk.h"
#include "src/run/GameStartEvents.h"
#include "src/progression/BattlePassEvents.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/TestItems.h"
#include "tests/support/TestWorld.h"
#include "tests/support/WrittenKeys.h"

namespace {

using backend::NetworkPrefs;
using engine::Json;

core::Item Weapon(int id) {
  core::Item item = testing_support::MakeItem(id, core::ItemQuality::common);
  item.itemType = core::ItemType::weapon;
  return item;
}

// A loaded store holding the given props, its write queue, and the owned-items store loaded as at
// start-up over a catalogue of two common items (tkTestItem1, a weapon tkTestItem2) and a rare one.
struct OwnedItems : ::testing::Test {
  // The store must be filled before the components start using it, and the catalogue and breakdown
  // attached before the event is published, because the event stands in for the start-up signal on
  // which the saved list is read.
  void Load(Json prefs) {
    testing_support::LoadStore("a", std::move(prefs));
    engine::GameObject::Create("NetworkPrefs").AddComponent<backend::NetworkPrefs>();
    store = &engine::GameObject::Create("Items").AddComponent<items::ItemsController>();
    store->set_catalogue(&catalogue);
    store->set_breakdownData(&breakdown);
    core::GlobalEventManager::Get().GetEvent<progression::OnBattlePassDataReadyEvent>().Publish();
  }
  // Reads the written text, not the controller's records, so a deferred save shows up here only
  // after world.Step().
  Json Stored() const { return Json::parse(NetworkPrefs::GetString("Items")); }

  testing_support::TestWorld world;
  // Declared after world because its initialiser uses it; members are destroyed in reverse, so the
  // scope ends while the world still exists.
  engine::ContextScope scope{world.client(0)};
  // Item() takes a zero-based index while the names count from 1: Item(0) is tkTestItem1 and
  // Item(1) is the weapon tkTestItem2.
  core::ItemsMap catalogue{{testing_support::MakeItem(1, core::ItemQuality::common), Weapon(2),
                            testing_support::MakeItem(3, core::ItemQuality::rare)}};
  core::ItemBreakDownData breakdown;
  // Not owned by the fixture, and null until Load has run.
  items::ItemsController* store = nullptr;
};

// Builds one saved record with the exact keys of the stored format, including the spelling
// "equipedSlot". A slot of -1 means the item is not equipped.
Json Element(const std::string& name, int exp, int slot, int id) {
  return Json{{"itemName", name}, {"exp", exp}, {"equipedSlot", slot}, {"id", id}};
}

TEST_F(OwnedItems, AnEmptyStoreGivesIdZeroAndAnEmptyArray) {
  Load(Json::object());
  EXPECT_EQ(store->GetID(), 0);
  EXPECT_EQ(store->GetJsonForSave(), "[]");
  // The first item gets the same 0 that GetID just returned, so asking for the next id does not
  // use it up.
  EXPECT_EQ(store->AddItem(catalogue.Item(0)).id, 0);
}

TEST_F(OwnedItems, TwoEquipsInOneFrameAreOneWriteCarryingBoth) {
  Load({{"Items", Json::array({Element("tkTestItem1", 0, -1, 4), Element("tkTestItem2", 0, -1, 9)}).dump()}});
  const std::string before = NetworkPrefs::GetString("Items");
  // The slot comes first and the item id second: item 4 goes to slot 0 and item 9 to slot 1.
  store->SetEquiped(0, 4);
  store->SetEquiped(1, 9);
  EXPECT_EQ(NetworkPrefs::GetString("Items"), before);  // nothing is written within the frame
  world.Step();
  const Json stored = Stored();
  EXPECT_EQ(stored[0]["equipedSlot"], 0);
  EXPECT_EQ(stored[1]["equipedSlot"], 1);
}

TEST_F(OwnedItems, AnUpgradeWithoutResourceWritesExactlyGoldAndItems) {
  Load({{"Gold", 500}, {"itemResource", 3},
        {"Items", Json::array({Element("tkTestItem1", 5, -1, 0), Element("tkTestItem3", 0, -1, 1)}).dump()}});
  // The 40 is both paid and gained: gold goes from 500 to 460 and experience from 5 to 45. With a
  // resource cost of 0, "itemResource" must not appear among the written keys.
  ASSERT_TRUE(store->UpgradeItem(*store->GetItemData(0), 40, 0, {1}));
  EXPECT_EQ(testing_support::WrittenKeys(), (std::vector<std::string>{"Gold", "Items"}));
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 460);
  EXPECT_EQ(Stored(), Json::array({Element("tkTestItem1", 45, -1, 0)}));  // the fed item is gone

  ASSERT_TRUE(store->UpgradeItem(*store->GetItemData(0), 10, 2, {}));
  EXPECT_EQ(NetworkPrefs::GetInt("itemResource"), 1);
}

TEST_F(OwnedItems, ABreakdownIsTheQualityValuePlusTheTruncatedShareOfExperience) {
  breakdown.commonValue = 10;
  breakdown.commonCoef = 0.5f;
  breakdown.rareValue = 20;
  breakdown.rareCoef = 0.75f;
  Load({{"Items", Json::array({Element("tkTestItem1", 7, -1, 0), Element("tkTestItem3", 7, -1, 1)}).dump()}});
  // 0.5 * 7 = 3.5 is cut to 3, giving 10 + 3 = 13; for the rare item 0.75 * 7 = 5.25 is cut to 5,
  // giving 25. An id that is not owned yields 0.
  EXPECT_EQ(store->GetExperienceForBreakdown(0), 13);
  EXPECT_EQ(store->GetExperienceForBreakdown(1), 25);
  EXPECT_EQ(store->GetExperienceForBreakdown(42), 0);
}

TEST_F(OwnedItems, AnUnreadableListSurvivesASaveAttemptUntilALoadReadsIt) {
  // The array is cut off before its closing brackets, so parsing fails. Saving the empty list that
  // results would overwrite the player's stored text.
  Load({{"Items", "[{\"itemName\": \"tkTestItem1\""}});
  EXPECT_TRUE(store->GetAllItemsData().empty());
  store->AddItemAndSave(catalogue.Item(0));
  world.Step();
  EXPECT_EQ(NetworkPrefs::GetString("Items"), "[{\"itemName\": \"tkTestItem1\"");
  // The added item exists in memory, yet the upgrade is refused before any key is written, gold
  // included.
  EXPECT_FALSE(store->UpgradeItem(*store->GetItemData(0), 1, 0, {}));
  EXPECT_TRUE(testing_support::WrittenKeys().empty());

  NetworkPrefs::UpdateLocalPrefs("Items", "[]");
  store->ReloadItemsData();
  store->AddItemAndSave(catalogue.Item(0));
  world.Step();
  // One element, not two: the reload dropped the item added while the list was unreadable, and
  // saving works again.
  EXPECT_EQ(Stored().size(), 1u);
}

TEST_F(OwnedItems, ElementsThisBuildCannotUseAreWrittenBackUnchangedAndTheirIdsStayTaken) {
  const Json unknown = Element("tkRetiredItem", 3, -1, 7);
  const Json noExp = Json{{"itemName", "tkTestItem1"}, {"equipedSlot", -1}, {"id", 8}};
  const Json fractional = Json{{"itemName", "tkTestItem1"}, {"exp", 1.5}, {"equipedSlot", -1}, {"id", 2}};
  Load({{"Items", Json::array({Element("tkTestItem1", 0, -1, 0), unknown, noExp, fractional}).dump()}});
  ASSERT_EQ(store->GetAllItemsData().size(), 1u);
  // Ids 7 and 8 belong to elements that could not be loaded but still count, so the next free id
  // is 8 + 1 = 9.
  EXPECT_EQ(store->AddItemAndSave(catalogue.Item(0)).id, 9);
  world.Step();
  const Json stored = Stored();
  // One loaded record, one new one and three kept elements. Usable records are written first, then
  // the kept ones in their original order.
  ASSERT_EQ(stored.size(), 5u);
  EXPECT_EQ(stored[2], unknown);
  EXPECT_EQ(stored[3], noExp);
  EXPECT_EQ(stored[4], fractional);
}

TEST_F(OwnedItems, AnIdIsNotGivenTwiceInASession) {
  Load(Json::object());
  const int first = store->AddItem(catalogue.Item(0)).id;
  const int second = store->AddItem(catalogue.Item(0)).id;
  store->RemoveItemFromList(second);
  // Removing the newest item does not release its id: after 0 and 1, the next is 2 even though 1
  // is gone.
  EXPECT_EQ(store->AddItem(catalogue.Item(0)).id, second + 1);
  // Detached records for a batch follow on from the next id.
  const items::ItemData a = store->GetNewItemData(catalogue.Item(2), -1);
  const items::ItemData b = store->GetNewItemData(catalogue.Item(2), a.id);
  EXPECT_EQ(b.id, a.id + 1);
  const Json list = Json::parse(store->GetJsonForSave({a, b}));
  EXPECT_EQ(list.back(), Element("tkTestItem3", 0, -1, b.id));
  EXPECT_EQ(first, 0);
}

TEST_F(OwnedItems, TheTutorialWeaponIsAddedSecondToLastAndEquipped) {
  Load({{"Items", Json::array({Element("tkTestItem1", 0, -1, 0), Element("tkTestItem3", 0, -1, 1)}).dump()}});
  EXPECT_FALSE(store->IsWeaponEquiped());
  store->AddAndEquipWeapon();
  const auto& owned = store->GetAllItemsData();
  ASSERT_EQ(owned.size(), 3u);
  // With two items owned, second to last is index 1, between them. Comparing addresses shows that
  // the record points at the catalogue entry itself.
  EXPECT_EQ(owned[1]->itemConfig, &catalogue.Item(1));
  EXPECT_EQ(owned[1]->equipedSlot, 0);
  EXPECT_TRUE(store->IsWeaponEquiped());
  EXPECT_EQ(store->GetWeaponsCount(), 1);
}

TEST_F(OwnedItems, NewMarksAreForgottenWhenTheHeroWindowClosesAndOnReload) {
  Load(Json::object());
  const int id = store->AddItem(catalogue.Item(0)).id;
  EXPECT_TRUE(store->IsNewItem(id));
  core::GlobalEventManager::Get().GetEvent<items::CharacterPanelCloseEvent>().Publish();
  EXPECT_EQ(store->GetCountOfNewItems(), 0);
  store->AddItem(catalogue.Item(0));
  store->ReloadItemsData();
  EXPECT_EQ(store->GetCountOfNewItems(), 0);
}

TEST_F(OwnedItems, AnItemsPerksForTheNextRunAreItsStatsAndItsPerkGrownByItsLevel) {
  Load(Json::object());
  auto& facade = engine::GameObject::Create("ItemsFacade").AddComponent<items::Items>();
  core::Item chest = testing_support::MakeItem(5, core::ItemQuality::rare);
  chest.health = 100;
  chest.addHealth = 10;
  chest.crit = 0.1f;
  chest.addCrit = 0.01f;
  chest.perk = "ManaFlow";
  chest.perkAddValue = 0.05f;
  // At level 2 health is 100 + 2 * 10 = 120 and crit 0.1 + 2 * 0.01 = 0.12. All stats share one
  // perk at index 0, and the named perk follows at index 1.
  facade.AddItemPerk(chest, 2);
  ASSERT_EQ(facade.GetPerks().size(), 2u);
  const auto* stats = dynamic_cast<const perks::AddBaseParamValueStartPerk*>(facade.GetPerks()[0].get());
  ASSERT_NE(stats, nullptr);
  EXPECT_FLOAT_EQ(stats->baseHpAdd, 120);
  EXPECT_FLOAT_EQ(stats->critChanceAdd, 0.12f);
  EXPECT_FLOAT_EQ(stats->skillPowerAdd, 0) << "a stat the item lacks stays out";
  // Two levels at 0.05 account for 0.1 of this; the rest is a starting value that the test does
  // not set.
  EXPECT_FLOAT_EQ(facade.GetPerks()[1]->GetValue(), 0.2f);

  chest.perk = "NoSuchPerk";
  // AddItemPerk appends, so the list is emptied first; the one perk left afterwards is the stats
  // perk.
  facade.ClearPerks();
  facade.AddItemPerk(chest, 0);
  EXPECT_EQ(facade.GetPerks().size(), 1u) << "an unknown perk name is logged and left out";
}

TEST_F(OwnedItems, ARunStartedFromTheMenuTakesTheEquippedItemsWeaponFirst) {
  // The weapon is stored last, so finding it at index 0 below shows that the order does not come
  // from the saved list.
  Load({{"Items", Json::array({Element("tkTestItem1", 0, 0, 4), Element("tkTestItem3", 0, -1, 5),
                               Element("tkTestItem2", 0, 0, 9)})
                      .dump()}});
  auto& facade = engine::GameObject::Create("ItemsFacade").AddComponent<items::Items>();
  // A null placeholder stands for leftovers of an earlier run; if the start event did not clear
  // the list, the size would be 3.
  facade.AddPerk(nullptr);
  core::GlobalEventManager::Get().GetEvent<run::OnStartLevel>().Publish();
  ASSERT_EQ(facade.GetPerks().size(), 2u) << "the earlier list is cleared, the unequipped item left out";
  EXPECT_EQ(facade.GetPerks()[0]->name, "tkTestItem2");
  EXPECT_EQ(facade.GetPerks()[1]->name, "tkTestItem1");
}

}  // namespace
