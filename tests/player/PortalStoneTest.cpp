/*
 * Follows a portal stone from pickup to loss on two clients. The pickup effect gives the owner's
 * hero a portal name, an inventory item and a run parameter, while the other client learns just
 * that a stone is held. Changes are made on client 0 and, after a short wait, the flag is read on
 * both sides. There are two ways to lose the stone: a drop event leaves the item alone, and
 * clearing the flag on the hero takes the item too.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "src/core/data/InventoryItem.h"
#include "src/core/data/PortalStonePickupEffect.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/items/InventoryController.h"
#include "src/items/InventoryEvents.h"
#include "src/player/hero/PlayerPortalStone.h"
#include "src/run/GameManager.h"
#include "src/run/PortalStone.h"
#include "tests/player/HeroFixture.h"

namespace player_tests {
namespace {

constexpr const char* kPortal = "tkPortalIceCaves";

class PortalStone : public HeroFixture {
 protected:
  // The inventory is created on client 0 alone, so every item check has to run there.
  PortalStone() {
    In(0, [] { engine::GameObject::Create("Inventory").AddComponent<items::InventoryController>(); });
    pickup.name = "PortalStonePickup";
    pickup.inventoryItem = "HealthPotionItem";
  }
  // The owner's hero walks over a stone lying in the level.
  void PickUp() {
    In(0, [&] {
      engine::GameObject& stone = engine::GameObject::Create("Stone");
      stone.AddComponent<run::PortalStone>().SetPortalName(kPortal);
      pickup.Apply(Hero(0), &stone, nullptr, {});
    });
    // Gives the owner's new state time to reach client 1 before Holds asks for it there.
    Wait(0.3);
  }
  bool Holds(int client) { return In(client, [&] { return On<player::PlayerPortalStone>(client).IsPlayerHasPortalStone(); }); }
  int ItemsInInventory() {
    return In(0, [] {
      int n = 0;
      // The null test comes first because a slot may be empty. An item without a game effect adds
      // 0, so other contents don't disturb the count.
      for (const auto& item : items::InventoryController::Get()->GetSlotItems()) n += item && item->gameEffect;
      return n;
    });
  }

  effects::PortalStonePickupEffect pickup;
};

TEST_F(PortalStone, APickedStoneIsCarriedByTheOwnerAndKnownToTheOthers) {
  PickUp();
  In(0, [&] {
    const auto& stone = On<player::PlayerPortalStone>(0);
    EXPECT_EQ(stone.GetCurrentPortalName(), kPortal);
    ASSERT_NE(stone.portalItem(), nullptr);
    // Compared by address: the hero must point at the very object the inventory owns, which is
    // also what the drop event below passes back.
    EXPECT_EQ(stone.portalItem(), items::InventoryController::Get()->GetSlotItems()[0].get()) << "a copy, in the inventory";
    EXPECT_EQ(run::GameManager::Get().GetParameterValue("PORTAL_NAME"), engine::Localization::Translate(kPortal));
  });
  EXPECT_TRUE(Holds(0));
  EXPECT_TRUE(Holds(1));
  In(1, [&] {
    EXPECT_EQ(On<player::PlayerPortalStone>(1).GetCurrentPortalName(), "") << "the name stays with the owner";
    On<player::PlayerPortalStone>(1).SetPortalNameToPlayer("tkOther");
    EXPECT_EQ(On<player::PlayerPortalStone>(1).GetCurrentPortalName(), "") << "a copy takes no stone";
  });
}

// Dropped on the ground the stone is no longer carried, and the dropped item stays where it went;
// given to the portal master, its item leaves the inventory.
TEST_F(PortalStone, ADroppedStoneIsForgottenAndAGivenOneTakesItsItem) {
  PickUp();
  In(0, [&] {
    core::ItemDropOffEventArgs dropped{On<player::PlayerPortalStone>(0).portalItem()};
    core::GlobalEventManager::Get().GetEvent<core::ItemDropOffEvent>().Publish(&dropped);
    EXPECT_EQ(On<player::PlayerPortalStone>(0).GetCurrentPortalName(), "");
    EXPECT_EQ(On<player::PlayerPortalStone>(0).portalItem(), nullptr);
  });
  Wait(0.3);
  EXPECT_FALSE(Holds(0));
  EXPECT_FALSE(Holds(1));
  EXPECT_EQ(ItemsInInventory(), 1) << "the drop deletes nothing";

  // The dropped item still fills its slot, so a second pickup makes two. Clearing the flag must
  // then remove exactly one, bringing the count back to 1.
  PickUp();
  EXPECT_EQ(ItemsInInventory(), 2);
  EXPECT_TRUE(Holds(1));
  In(0, [&] { On<player::PlayerPortalStone>(0).SetPlayerHasPortalStone(false); });
  Wait(0.3);
  EXPECT_EQ(ItemsInInventory(), 1);
  EXPECT_FALSE(Holds(0));
  EXPECT_FALSE(Holds(1));
  In(0, [&] { EXPECT_EQ(run::GameManager::Get().GetParameterValue("PORTAL_NAME"), ""); });
}

}  // namespace
}  // namespace player_tests
