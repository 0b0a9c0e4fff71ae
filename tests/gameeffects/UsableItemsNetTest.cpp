/*
 * Checks how a fight end published on one client reaches a money box carried by a hero that
 * another client owns. The fixture gives the box to client 1's hero, and the tests publish the
 * event on a chosen client, wait for delivery and read the gold.
 */
#include <gtest/gtest.h>

#include <memory>

#include "src/core/data/InventoryItem.h"
#include "src/core/data/ItemDescriptions.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/items/usable/ItemController.h"
#include "src/items/usable/MoneyBoxController.h"
#include "tests/gameeffects/BuffsFixture.h"

namespace effects_tests {
namespace {

// A money box on the hero of client 1, which is not the master.
struct UsableItemsNet : BuffsFixture {
  // Member initialisers run before this body, so box already points to an item when it is handed
  // over.
  UsableItemsNet() {
    hero = SpawnHero(1);
    In(1, [&] {
      On<items::ItemController>(1, hero)->AddItem(*items::ItemDescriptions::Get().Find("MoneyBox"), box);
    });
  }
  void FightEndsOn(int client) {
    In(client, [] {
      dungeon::FightStatusEventArgs args{};
      core::GlobalEventManager::Get().GetEvent<dungeon::FightEndEvent>().Publish(&args);
    });
    Wait(0.5);
  }
  int Gathered() {
    auto* controller = On<items::ItemController>(1, hero);
    const auto* money = dynamic_cast<const items::MoneyBoxController*>(controller->GetDynamicItem(*box));
    // Returning -1 tells a missing or different item apart from a box that holds no gold yet.
    return money ? money->CurGoldCount() : -1;
  }
  std::shared_ptr<core::InventoryItem> box = std::make_shared<core::InventoryItem>();
  std::int32_t hero = 0;
};

TEST_F(UsableItemsNet, TheMastersFightEndReachesTheOwnersBoxOnceAndAnotherClientsNever) {
  ASSERT_EQ(Gathered(), 0);
  FightEndsOn(0);
  // One delivery adds 20, so a duplicate would show up as a larger amount.
  EXPECT_EQ(Gathered(), 20) << "the master's fight end, relayed to the owner";
  FightEndsOn(1);
  EXPECT_EQ(Gathered(), 20) << "a client that is not the master relays nothing";
  EXPECT_EQ(On<items::ItemController>(0, hero)->GetDynamicItem(*box), nullptr) << "the master's copy holds no item";
}

}  // namespace
}  // namespace effects_tests
