#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/Screen.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/InventoryItem.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/effects/buffs/BuffTag.h"
#include "src/effects/buffs/ChangeBaseParamsBuff.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "src/perks/HeroStartPerk.h"
#include "src/perks/HeroStartPerksMap.h"
#include "src/items/InventoryController.h"
#include "src/items/InventoryEvents.h"
#include "src/player/stats/PerkType.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "src/scenes/GameScenes.h"
#include "src/shop/GoldController.h"
#include "tests/support/OfflineRunLevel.h"
#include "tests/support/TestWorld.h"

namespace {

using items::InventoryController;

// An effect that counts its applications and keeps the data it was given.
class CountingEffect final : public effects::GameEffect {
 public:
  void Apply(engine::GameObject&, engine::GameObject*, engine::GameObject*, const std::any& data) const override {
    ++applied;
    lastData = data;
  }
  mutable int applied = 0;
  mutable std::any lastData;
};

// A usable item that gives its slot back while it is being used.
class SelfDeletingEffect final : public effects::GameEffect {
 public:
  void Apply(engine::GameObject&, engine::GameObject*, engine::GameObject*, const std::any& data) const override {
    InventoryController::Get()->DeleteInventoryItem(*std::any_cast<InventoryController::Item>(data));
  }
};

// A run level with its hero, in an offline room, with the tutorial passed.
struct RunInventory : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(testing_support::EnterOfflineRunLevel(world));
    subs.Add<core::ItemSlotChangedEvent>(this, &RunInventory::OnSlotChanged);
  }
  void OnSlotChanged(core::ItemSlotChangedEventArgs* args) { changes.emplace_back(args->slotId, args->itemInfo != nullptr); }
  InventoryController::Item Item(core::InventoryItem::ItemType type, int price = 0) {
    auto item = std::make_shared<core::InventoryItem>();
    item->itemType = type;
    item->gameEffect = &effect;
    item->UIItemSlot.price = price;
    return item;
  }
  engine::GameObject& Hero() { return *run::GameManager::Get().GetCurrentPlayer(); }
  InventoryController& Inventory() { return *InventoryController::Get(); }
  bool IsEmptyRow() {
    for (const auto& item : Inventory().GetSlotItems()) {
      if (item && item->gameEffect) return false;
    }
    return true;
  }

  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  CountingEffect effect;
  core::Subscriptions subs;
  std::vector<std::pair<int, bool>> changes;
};

TEST_F(RunInventory, AnItemGoesIntoTheFirstEmptySlot) {
  InventoryController& inventory = Inventory();
  for (int i = 0; i < 3; ++i) inventory.AddItem(Item(core::InventoryItem::ItemType::scroll));
  inventory.DeleteInventoryItem(1);
  const InventoryController::Item next = Item(core::InventoryItem::ItemType::rune);
  inventory.AddItem(next);
  EXPECT_EQ(inventory.GetSlotItems()[1], next);
  EXPECT_EQ(changes.back(), (std::pair{1, true}));
  EXPECT_EQ(next->UIItemSlot.Name, effect.effectName);

  for (int i = 0; i < 3; ++i) inventory.AddItem(Item(core::InventoryItem::ItemType::scroll));
  EXPECT_TRUE(inventory.IsInventoryFull());
  const std::size_t before = changes.size();
  inventory.AddItem(Item(core::InventoryItem::ItemType::scroll));
  EXPECT_EQ(changes.size(), before) << "a full row drops the item";
}

TEST_F(RunInventory, AUseAppliesTheEffectWithItsItemAndEmptiesTheSlot) {
  InventoryController& inventory = Inventory();
  const InventoryController::Item potion = Item(core::InventoryItem::ItemType::potion);
  inventory.AddItem(potion);
  core::ItemSlotClickEventArgs click(0, core::ItemSlotClickEventArgs::ActionOnSlot::use);
  core::GlobalEventManager::Get().GetEvent<core::ItemSlotClickEvent>().Publish(&click);
  EXPECT_EQ(effect.applied, 1);
  EXPECT_EQ(std::any_cast<InventoryController::Item>(effect.lastData), potion);
  EXPECT_EQ(potion->gameEffect, nullptr);
  core::GlobalEventManager::Get().GetEvent<core::ItemSlotClickEvent>().Publish(&click);
  EXPECT_EQ(effect.applied, 1) << "an empty slot does nothing";
}

TEST_F(RunInventory, AnItemDeletingItselfDuringItsUseEmptiesOnlyAfterTheUse) {
  InventoryController& inventory = Inventory();
  const SelfDeletingEffect selfDeleting;
  const InventoryController::Item item = Item(core::InventoryItem::ItemType::item);
  item->gameEffect = &selfDeleting;
  item->desctroyAfterUse = false;
  inventory.AddItem(item);
  inventory.UseSlot(0);
  EXPECT_NE(item->gameEffect, nullptr);
  world.Step();
  EXPECT_EQ(item->gameEffect, nullptr);
}

TEST_F(RunInventory, ASaleCreditsThePerksShareOfThePriceTruncated) {
  InventoryController& inventory = Inventory();
  auto* gold = Hero().GetComponent<shop::GoldController>();
  ASSERT_NE(gold, nullptr);
  inventory.AddItem(Item(core::InventoryItem::ItemType::potion, 15));
  inventory.SellItemOnSlot(0);
  EXPECT_EQ(gold->goldval(), 0) << "no selling perk: no sale";
  Hero().GetComponent<player::PlayerPerks>()->AddPerk(player::PerkType::sell_item, 0.5f, true);
  inventory.SellItemOnSlot(0);
  EXPECT_EQ(gold->goldval(), 7);
  EXPECT_EQ(inventory.GetSlotItems()[0]->gameEffect, nullptr);
}

// The hint panel's text now shown, or empty.
std::string ShownHint() {
  for (const engine::Text* text : engine::FindObjectsOfType<engine::Text>()) {
    if (text->gameObject().activeInHierarchy() && text->text() == engine::Localization::Translate("tkTooMuchPotionBuffs")) {
      return text->text();
    }
  }
  return {};
}

TEST_F(RunInventory, APotionIsRefusedWithAHintOnceEightPotionBuffsRun) {
  effects::ChangeBaseParamsBuff potionBuff;
  potionBuff.name = "TestPotionBuff";
  potionBuff.buffTag = effects::BuffTag::potion;
  potionBuff.infinityDuration = true;
  for (int i = 0; i < InventoryController::kMaxPotionsCount - 1; ++i) effects::BuffBase::AddBuff(potionBuff, Hero(), nullptr, nullptr);
  const InventoryController::Item seventh = Item(core::InventoryItem::ItemType::potion);
  Inventory().AddItem(seventh);
  Inventory().UseSlot(0);
  EXPECT_EQ(effect.applied, 1) << "with 7 potion buffs a potion is taken";
  EXPECT_TRUE(ShownHint().empty());

  effects::BuffBase::AddBuff(potionBuff, Hero(), nullptr, nullptr);
  const InventoryController::Item eighth = Item(core::InventoryItem::ItemType::potion);
  Inventory().AddItem(eighth);
  Inventory().UseSlot(0);
  EXPECT_EQ(effect.applied, 1) << "with 8 the potion is refused";
  EXPECT_EQ(Inventory().GetSlotItems()[0], eighth);
  EXPECT_NE(eighth->gameEffect, nullptr) << "the potion stays in its slot";
  EXPECT_FALSE(ShownHint().empty());
  EXPECT_FALSE(Inventory().isSlotUsing());
  const InventoryController::Item scroll = Item(core::InventoryItem::ItemType::scroll);
  Inventory().AddItem(scroll);
  Inventory().UseSlot(1);
  EXPECT_EQ(effect.applied, 2) << "the limit is for potions only";
}

TEST_F(RunInventory, TheStartItemsPerkFillsTheRowInOrderOnTheLocalHeroOnly) {
  const perks::HeroStartPerk* provisions = perks::HeroStartPerksMap::Get().Find("Provisions");
  ASSERT_NE(provisions, nullptr);
  engine::GameObject& other = engine::GameObject::Create("OtherHero");
  provisions->Impact(other);
  EXPECT_TRUE(IsEmptyRow()) << "a hero other than the local one gets nothing";
  provisions->Impact(Hero());
  const auto& row = Inventory().GetSlotItems();
  ASSERT_NE(row[0]->gameEffect, nullptr);
  ASSERT_NE(row[1]->gameEffect, nullptr);
  EXPECT_EQ(row[0]->name, "HealthPotionItem");
  EXPECT_EQ(row[1]->name, "ScrollOfFireItem");
  EXPECT_EQ(row[1]->UIItemSlot.Name, "ScrollOfFire") << "the start scroll shows its effect's name";
  EXPECT_EQ(row[1]->UIItemSlot.Description, "tkScrollOfFireDescription");
}

// The next scene's inventory takes the row back from the kept hero when its director adopts it.
TEST_F(RunInventory, TheRowSurvivesTheLevelChange) {
  const InventoryController::Item first = Item(core::InventoryItem::ItemType::scroll);
  const InventoryController::Item second = Item(core::InventoryItem::ItemType::book);
  Inventory().AddItem(first);
  Inventory().AddItem(second);
  Inventory().DeleteInventoryItem(0);
  Inventory().SaveCurItems();
  engine::Destroy(Inventory().gameObject());
  world.Step();
  auto& next = engine::GameObject::Create("InventoryController").AddComponent<InventoryController>();
  ASSERT_EQ(InventoryController::Get(), &next);
  run::GameManager::Get().SetPlayer(Hero());
  const auto& row = next.GetSlotItems();
  EXPECT_EQ(row[0], second) << "the emptied slot is not carried";
  EXPECT_EQ(row[1]->gameEffect, nullptr);
}

}  // namespace
