/*
 * Loads the chest and world data through the asset loader the game code uses, so that an
 * unreadable file, or a shop chest name with no chest behind it, fails here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "src/core/data/Chest.h"
#include "src/progression/WorldsData.h"
#include "src/shop/BigAdsChest.h"

namespace {

// Every chest file reads, and the chests the shop sells or gives away exist with a name to show.
TEST(ShopChestsData, EveryChestReadsAndTheShopsChestsExist) {
  engine::Context context;
  engine::ContextScope scope(context);
  for (const auto& entry : std::filesystem::directory_iterator(engine::DataAssets::Root() / "chests")) {
    const std::string name = entry.path().stem().string();
    EXPECT_NO_THROW(engine::DataAssets::Load<core::Chest>("chests/" + name + ".json")) << name;
  }
  const core::WorldsData::ChestsData& shop =
      engine::DataAssets::Load<core::WorldsData>("worlds/WorldsData.json").chestsData;
  // The last name is converted because a braced list in a range-for needs one element type
  // throughout.
  for (const std::string& name : {shop.AsdChest, shop.commonCrystalChest, shop.rareCrystalChest, shop.epicCrystalChest,
                                  std::string(shop::BigAdsChest::kChestName)}) {
    const core::Chest* chest = core::Chest::Get(name);
    // An ASSERT, since the next check dereferences the chest.
    ASSERT_NE(chest, nullptr) << name;
    EXPECT_FALSE(chest->chestNameLocalization.empty()) << name;
  }
}

}  // namespace
