/*
 * Checks how legacy item records in the key-value store turn into owned items plus an amount of
 * resource, and how grants add items afterwards. A fixture test hands its stored keys to Start,
 * which loads the store, builds the components and publishes the battle pass event once they all
 * exist. Results are read back through the converter's static getters, the owned list and the
 * store. The key OldItemsResource serves both as the amount and as the mark of a finished
 * conversion, so its presence counts even at 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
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
#include "src/items/OldItemsConverter.h"
#include "src/progression/BattlePassEvents.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/LogLines.h"
#include "tests/support/TestItems.h"
#include "tests/support/TestWorld.h"
#include "tests/support/WrittenKeys.h"

namespace {

using backend::NetworkPrefs;
using engine::Json;

// The current quality is common for all of them, so differing payouts can come only from
// oldQuality. The nameID, such as item_3 for id 3, has the form of the entries in ItemsList and of
// the keys that hold the records.
core::Item LegacyItem(int id, core::ItemQuality oldQuality) {
  core::Item item = testing_support::MakeItem(id, core::ItemQuality::common);
  item.oldQuality = oldQuality;
  item.nameID = "item_" + std::to_string(id);
  return item;
}

// A store holding the given props, the owned items loaded over a catalogue of legacy items (1
// common, 2 rare, 3 epic, 4 gold, 5 legendary) and the menu's converter, as at start-up.
struct LegacyItems : ::testing::Test {
  void Start(Json prefs) {
    testing_support::LoadStore("a", std::move(prefs));
    engine::GameObject::Create("NetworkPrefs").AddComponent<NetworkPrefs>();
    owned = &engine::GameObject::Create("Items").AddComponent<items::ItemsController>();
    owned->set_catalogue(&catalogue);
    owned->set_breakdownData(&breakdown);
    engine::GameObject::Create("Menu").AddComponent<items::OldItemsConverter>();
    // Published last, when the store is loaded, the owned items have their catalogue and the
    // converter exists to hear it.
    core::GlobalEventManager::Get().GetEvent<progression::OnBattlePassDataReadyEvent>().Publish();
  }
  int AddedEvents() const { return added; }
  void OnAdded(const items::AddItemEventArgs& args) {
    ++added;
    EXPECT_EQ(args.level, 0);
    EXPECT_EQ(args.equipedSlot, -1);
  }

  testing_support::TestWorld world;
  // Built from the world, so the world has to be declared first; in reverse order of destruction
  // the scope ends before it.
  engine::ContextScope scope{world.client(0)};
  core::ItemsMap catalogue{{LegacyItem(1, core::ItemQuality::common), LegacyItem(2, core::ItemQuality::rare),
                            LegacyItem(3, core::ItemQuality::epic), LegacyItem(4, core::ItemQuality::gold),
                            LegacyItem(5, core::ItemQuality::legendary)}};
  core::ItemBreakDownData breakdown;
  items::ItemsController* owned = nullptr;
  int added = 0;
};

TEST_F(LegacyItems, TwoRecordsBecomeTwoUnwornItemsAndTheirCopiesResource) {
  // item_1 has count 3 at level 2, which makes 17 copies at 16 each, or 272; item_3 adds its
  // single epic copy at 48. The last field is 1 in one record and 0 in the other, yet both items
  // come out unworn.
  Start({{"ItemsList", "item_1, item_3"}, {"item_1", "1-3-2-1"}, {"item_3", "3-1-0-0"}});
  // (3 + 4 + 10) x 16 + 1 x 48
  EXPECT_EQ(items::OldItemsConverter::GetResource(), 320);
  EXPECT_EQ(NetworkPrefs::GetInt("OldItemsResource"), 320);
  ASSERT_EQ(owned->GetAllItemsData().size(), 2u);
  for (const auto& data : owned->GetAllItemsData()) EXPECT_EQ(data->equipedSlot, -1);
  EXPECT_EQ(Json::parse(NetworkPrefs::GetString("Items")).size(), 2u);
  const std::vector<std::string> written = testing_support::WrittenKeys();
  EXPECT_NE(std::find(written.begin(), written.end(), "OldItemsResource"), written.end());
  EXPECT_TRUE(items::OldItemsConverter::IsDataSaved());
  EXPECT_TRUE(items::OldItemsConverter::IsTryToSave());
}

TEST(LegacyCopies, EachLevelRefundsTheCopiesItsLevelUpConsumedTheNinthCostRepeating) {
  struct Case {
    int count;
    int level;
    int copies;
  };
  // Going from level 9 to 11 adds 2154 - 1274 = 880, which is the ninth cost of 440 paid twice
  // more.
  for (const Case& c : {Case{3, 2, 17}, Case{1, 0, 1}, Case{0, 9, 1274}, Case{0, 11, 2154}}) {
    EXPECT_EQ(items::OldItemsConverter::GetCopies(c.count, c.level), c.copies) << c.count << " at " << c.level;
  }
}

TEST_F(LegacyItems, AnAccountWithoutALegacyListHasNothingToConvertAndWritesNothing) {
  Start({{"Items", "[]"}});
  EXPECT_TRUE(owned->GetAllItemsData().empty());
  EXPECT_EQ(items::OldItemsConverter::GetResource(), 0);
  EXPECT_TRUE(items::OldItemsConverter::IsDataSaved());
  EXPECT_TRUE(testing_support::WrittenKeys().empty());
}

TEST_F(LegacyItems, AConvertedAccountConvertsNothingAgain) {
  // The record could still be converted, at 17 copies x 16 = 272, but the stored OldItemsResource
  // stops it although its value is 0.
  Start({{"ItemsList", "item_1"}, {"item_1", "1-3-2-0"}, {"OldItemsResource", 0}, {"Items", "[]"}});
  EXPECT_TRUE(owned->GetAllItemsData().empty());
  EXPECT_EQ(items::OldItemsConverter::GetResource(), 0);
  EXPECT_TRUE(items::OldItemsConverter::IsDataSaved());
  EXPECT_TRUE(testing_support::WrittenKeys().empty());
}

TEST_F(LegacyItems, GoldLegendaryUnreadableAndUnknownRecordsAreNotConvertedAndStayListed) {
  testing_support::LogLines log;
  // item_gone is listed without a record, and item_99 has a readable record whose id is not in the
  // catalogue.
  const std::string list = "item_4, item_5, item_bad, item_gone, item_99";
  Start({{"ItemsList", list}, {"item_4", "4-2-1-0"}, {"item_5", "5-1-0-1"}, {"item_bad", "x-1"}, {"item_99", "99-1-0-0"}});
  EXPECT_TRUE(owned->GetAllItemsData().empty());
  EXPECT_EQ(items::OldItemsConverter::GetResource(), 0);
  EXPECT_EQ(NetworkPrefs::GetInt("OldItemsResource"), 0) << "the account counts as converted";
  EXPECT_EQ(NetworkPrefs::GetString("ItemsList"), list);
  EXPECT_EQ(NetworkPrefs::GetString("item_bad"), "x-1");
  EXPECT_TRUE(log.Has("\"x-1\" under item_bad does not read"));
  EXPECT_TRUE(log.Has("item: tkTestItem5")) << "the legendary item is reported";
}

TEST_F(LegacyItems, AnUnreadableOwnedListIsNotOverwrittenByTheConversion) {
  Start({{"ItemsList", "item_1"}, {"item_1", "1-3-2-0"}, {"Items", "not a list"}});
  EXPECT_EQ(NetworkPrefs::GetString("Items"), "not a list");
  // Without the key the account does not count as converted, so an attempt was made but its result
  // is not marked as saved.
  EXPECT_FALSE(NetworkPrefs::HasKey("OldItemsResource")) << "the next start tries again";
  EXPECT_FALSE(items::OldItemsConverter::IsDataSaved());
  EXPECT_TRUE(items::OldItemsConverter::IsTryToSave());
}

TEST_F(LegacyItems, AGrantAddsOneItemPerCallOrTheCountAskedAndAnUnknownIdNothing) {
  Start({{"OldItemsResource", 0}});
  auto& event = core::GlobalEventManager::Get().GetEvent<items::AddItemEvent>();
  event.Subscribe(this, &LegacyItems::OnAdded);
  struct Case {
    int ID;
    int count;
    int items;
  };
  int expected = 0;
  // A count of 0 still adds one item, and id 42 is not in the catalogue. The running total goes 1,
  // 2, 7, 7, with one event published per item added.
  for (const Case& c : {Case{1, 1, 1}, Case{2, 0, 1}, Case{3, 5, 5}, Case{42, 3, 0}}) {
    items::Items::AddItem(c.ID, c.count);
    expected += c.items;
    EXPECT_EQ(static_cast<int>(owned->GetAllItemsData().size()), expected) << c.ID << " x " << c.count;
    EXPECT_EQ(AddedEvents(), expected);
  }
  event.Unsubscribe(this, &LegacyItems::OnAdded);
  world.Step();
  EXPECT_EQ(Json::parse(NetworkPrefs::GetString("Items")).size(), 7u);
}

}  // namespace
