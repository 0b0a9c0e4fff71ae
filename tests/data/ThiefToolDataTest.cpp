/*
 * Follows the thief's tool through the shipped data by its links: from the effect that gives it to
 * its description and inventory item, then to the trader's stock, the chests of the first world
 * and the hint texts. The starting point is the effect, and the description and item are found by
 * the names it holds, so the test follows renames made on both ends. The first half reads data
 * tables directly; the chest part needs a world, a loaded store and the world number, because it
 * asks for the current level map.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "src/core/data/AddDynamicItem.h"
#include "src/core/data/GameEffects.h"
#include "src/core/data/InventoryItems.h"
#include "src/core/data/ItemDescriptions.h"
#include "src/core/data/LevelDefinition.h"
#include "src/core/data/LevelMap.h"
#include "src/core/data/StealFromTraderItemDescription.h"
#include "src/core/data/Traders.h"
#include "src/core/data/UseDynamicItemEffect.h"
#include "src/progression/WorldsData.h"
#include "src/dungeon/build/DungeonScene.h"
#include "src/dungeon/objects/ChestLoot.h"
#include "src/items/usable/StealFromTraderItemController.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/TestWorld.h"

namespace {

// The thief's tool as shipped: the pickup and the product give it, it keeps its slot when used
// (its component works the use), the first world's trader and chests hold it, its hints exist.
TEST(ThiefToolData, TheToolIsUsableAndTheFirstWorldsTraderAndChestsHoldItAndItsHintsExist) {
  // The cast gives null for a missing effect as well as for one of another type, so one check
  // covers both.
  const auto* give = dynamic_cast<const effects::AddDynamicItem*>(effects::GameEffects::Get().Find("AddThiefTool"));
  ASSERT_NE(give, nullptr);
  const auto* tool = dynamic_cast<const items::StealFromTraderItemDescription*>(items::ItemDescriptions::Get().Find(give->itemDescription));
  ASSERT_NE(tool, nullptr);
  // The chance must be above 0 and at most 1: a theft has to be possible, and a certain one is
  // allowed.
  EXPECT_GT(tool->stealChance, 0.0f);
  EXPECT_LE(tool->stealChance, 1.0f);
  const auto& assets = core::InventoryItems::Get().inventoryItems;
  const auto item = std::find_if(assets.begin(), assets.end(), [&](const core::InventoryItem& i) { return i.name == give->inventoryItem; });
  ASSERT_NE(item, assets.end());
  EXPECT_FALSE(item->desctroyAfterUse) << "the tool stays in its slot until a theft uses it up";
  // The item's effect must be of the kind that passes the use on to the tool's component.
  EXPECT_NE(dynamic_cast<const effects::UseDynamicItemEffect*>(item->gameEffect), nullptr);

  const core::Traders& traders = core::Traders::Get();
  const auto stock = std::find_if(traders.vendors.begin(), traders.vendors.end(), [](const auto& v) { return v.name == "Enchanter"; });
  ASSERT_NE(stock, traders.vendors.end());
  // The effect is compared by address, so the product must point at the very entry found above,
  // not at an equal one. A product may have no definition and is then passed over.
  EXPECT_TRUE(std::any_of(stock->productList.begin(), stock->productList.end(), [&](const core::ProductChance& product) {
    return product.definition && product.definition->effect == give;
  })) << "the level's trader offers it";

  testing_support::TestWorld world;
  engine::ContextScope scope(world.client(0));
  testing_support::LoadStore("a");
  core::WorldsData::SetWorldNumber(0);
  bool inAChest = false;
  for (const core::LevelDefinition& level : dungeon::DungeonScene::CurrentLevelMap().levelDefinitions) {
    for (const core::ChestData& chest : level.chests) {
      const dungeon::ChestLoot* loot = dungeon::ChestLoots::Get().Find(chest.chest);
      // A chest without a loot table is passed over here; this test only asks whether the tool
      // turns up somewhere.
      if (!loot) continue;
      for (const dungeon::LootSlot& slot : loot->slots) {
        // One matching row in one slot is enough. The row names the pickup object, not the effect
        // the test started from.
        inAChest |= std::any_of(slot.table.begin(), slot.table.end(), [](const mobs::Loot& row) { return row.lootObject == "ThiefToolPickup"; });
      }
    }
  }
  EXPECT_TRUE(inAChest) << "a chest of the first world's levels may hold it";

  const engine::Json english = engine::DataAssets::LoadJson("loc/English.json");
  for (const char* term : {items::StealFromTraderItemController::kCantStealHere, items::StealFromTraderItemController::kHintStealItem,
                           items::StealFromTraderItemController::kStealingSuccess, items::StealFromTraderItemController::kStealingFailure}) {
    EXPECT_TRUE(english.contains(term)) << term;
  }
}

}  // namespace
