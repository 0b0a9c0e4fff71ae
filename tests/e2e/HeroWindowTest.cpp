/*
 * Plays a returning player's visit to the character window in the launched game: three rings are
 * granted, two of them worn, and the third is asked for while both places are taken. State is set
 * and read inside client 0 through world.In, while clicks and waits run the world between those
 * steps. What the window changes is therefore read in a later step than the click or event that
 * caused it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemEnums.h"
#include "src/core/data/ItemsMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/items/CharacterWindow.h"
#include "src/items/Inventory.h"
#include "src/items/ItemSlot.h"
#include "src/items/ItemEvents.h"
#include "src/items/Items.h"
#include "src/items/ItemsController.h"
#include "src/items/upgrade/ItemUpgradeTutorial.h"
#include "tests/support/LaunchedPlayer.h"

namespace {

constexpr double kHeroWindowLimitSeconds = 10.0;
constexpr const char* kHeroWindow = "SafeArea/CharacterWindow";

// The ids of three rings granted now, the first two worn in the left and the right place.
std::vector<int> GrantThreeRings() {
  items::ItemsController* owned = items::ItemsController::Get();
  std::vector<int> ids;
  for (const core::Item& item : core::ItemsMap::Get().GetAllItems()) {
    // Once three ids are held the rest of the catalogue is passed over, so the rings come from
    // three different entries, in catalogue order. The caller indexes all three, so the catalogue
    // must hold that many.
    if (item.itemType != core::ItemType::ring || ids.size() == 3) continue;
    items::Items::AddItem(item.ID);
    // item.ID names the catalogue entry, while the test needs the id of the owned piece. That is
    // read from the last entry of the owned list, so it must follow the add directly.
    ids.push_back(owned->GetAllItemsData().back()->id);
  }
  owned->SetEquiped(0, ids[0]);
  owned->SetEquiped(1, ids[1]);
  // Published after both places are filled, so listeners hear of the finished state and not of a
  // half-dressed hero.
  core::GlobalEventManager::Get().GetEvent<items::OnItemsListChangeEvent>().Publish();
  return ids;
}

bool HeroWindowShown() {
  // A window that is not found counts as not shown, so the wait for opening goes on until one
  // exists.
  const auto* window = engine::FindObjectOfType<items::CharacterWindow>();
  return window && window->isShown();
}

using HeroWindowInTheMenu = testing_support::LaunchedPlayer;

TEST_F(HeroWindowInTheMenu, TheHeroButtonOpensItOverTheWornRingsAndItsCloseForgetsTheNewMarks) {
  ASSERT_NO_FATAL_FAILURE(LaunchReturning());
  hands.CloseProgressPackPopUp(kHeroWindowLimitSeconds);
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return items::ItemsController::Get() != nullptr; }); },
                             kHeroWindowLimitSeconds));
  const std::vector<int> rings = world.In(0, [] {
    // A returning player who has seen the upgrade tour.
    items::ItemUpgradeTutorial::SetAsShowed();
    return GrantThreeRings();
  });

  ASSERT_TRUE(world.RunUntil([&] { return hands.Click("LeftMenu/characterButton"); }, kHeroWindowLimitSeconds));
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return HeroWindowShown(); }); }, kHeroWindowLimitSeconds));

  // The item information asks for the third ring: both places are taken, so the choice opens.
  world.In(0, [&] {
    for (const auto& tile : items::Inventory::Get()->itemSlots()) {
      if (tile && tile->GetID() == rings[2]) {
        core::GlobalEventManager::Get().GetEvent<items::OnItemEquipEvent>().Publish({tile.get(), "equipItem", true});
      }
    }
  });
  world.RunFor(0.6);  // the ring's flight to its waiting place
  world.In(0, [&] {
    const items::ItemsController* owned = items::ItemsController::Get();
    // Here -1 stands for a ring worn in neither place; 0 and 1 are the places filled by the grant,
    // and the request must leave both as they were.
    EXPECT_EQ(owned->GetEquipedSlotNumber(rings[2]), -1) << "the third ring waits for the choice";
    EXPECT_EQ(owned->GetEquipedSlotNumber(rings[1]), 1);
    EXPECT_EQ(owned->GetEquipedSlotNumber(rings[0]), 0);
  });

  ASSERT_TRUE(hands.Click(std::string(kHeroWindow) + "/Frame/closeButton"));
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return !HeroWindowShown(); }); }, kHeroWindowLimitSeconds));
  world.In(0, [] { EXPECT_EQ(items::ItemsController::Get()->GetCountOfNewItems(), 0); });
  ASSERT_TRUE(game.RunUntilSaved());
}

}  // namespace
