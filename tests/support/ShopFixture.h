#pragma once
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/Chest.h"
#include "src/core/data/ItemsMap.h"
#include "src/core/events/Subscriptions.h"
#include "src/items/ItemsController.h"
#include "src/shop/PurchaseEvents.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/RosterFixture.h"
#include "tests/support/TestItems.h"

namespace testing_support {

// A loaded store with its write queue ("Crystals" 30, "CrystalsEarned" 100, "Gold" 5), owned items
// over a catalogue of one item per chest quality, a roster owning tkMage, and a red chest of 50
// crystals that guarantees a hero at every opening. purchased counts OnInAppPurchaseSuccessEvent.
struct ShopFixture : RosterFixture {
  ShopFixture()
      : catalogue({MakeItem(1, core::ItemQuality::common), MakeItem(2, core::ItemQuality::rare),
                   MakeItem(3, core::ItemQuality::epic), MakeItem(4, core::ItemQuality::gold)}) {
    LoadStore("a", {{"Crystals", 30}, {"CrystalsEarned", 100}, {"Gold", 5}});
    engine::GameObject::Create("NetworkPrefs").AddComponent<backend::NetworkPrefs>();
    engine::GameObject::Create("ItemsController").AddComponent<items::ItemsController>().set_catalogue(&catalogue);
    Ready();
    chest.type = core::ChestType::red;
    chest.chestName = "ShopChest";
    chest.cristallsCount = 50;
    chest.minGold = 10;
    chest.maxGold = 30;
    chest.guarantedHeroChestOpenCount = 1;
    chest.itemsMap = &catalogue;
    engine::Random::InitState(11);
    subs.Add<shop::OnInAppPurchaseSuccessEvent>(this, &ShopFixture::OnPurchased);
  }
  void OnPurchased() { ++purchased; }
  items::ItemsController& owned() { return *items::ItemsController::Get(); }

  core::ItemsMap catalogue;
  core::Chest chest;
  int purchased = 0;
  core::Subscriptions subs;
};

}  // namespace testing_support
