/*
 * Drives the inventory row of a run from the outside, through slot events, pointer drags, perks
 * and shipped effects, and checks what reaches the slots, the hero and the windows. RunInventory
 * enters an offline level and records slot changes; the other fixtures build on it for the slot
 * bar, the scroll set, items with components of their own and the frozen chest. An emptied slot
 * can keep its item object with a null gameEffect, so tests look at that pointer rather than at
 * the slot. Removal of components and some slot changes complete only at the next world step,
 * which is why many checks follow a Step or RunFor.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/Json.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/Singleton.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/services/PickUpEvent.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/player/health/PlayerHealth.h"
#include "src/run/PickUp.h"
#include "src/run/ScrollItem.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/MeshShape.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/GameEffects.h"
#include "src/core/data/Scrolls.h"
#include "src/core/data/CardsDataBase.h"
#include "src/core/data/InventoryItem.h"
#include "src/core/data/ItemCard.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/core/data/ProductChance.h"
#include "src/core/data/SpawnEffect.h"
#include "src/core/data/SpawnMobPackEffect.h"
#include "src/core/data/Traders.h"
#include "src/core/data/VendorDefinition.h"
#include "src/dungeon/objects/ChestController.h"
#include "src/dungeon/traders/TraderController.h"
#include "src/dungeon/traders/VendorInteract.h"
#include "src/mobs/MobsSpawner.h"
#include "src/core/pools/PoolsManager.h"
#include "src/heroes/AtlasController.h"
#include "src/hud/DamageUI.h"
#include "src/hud/HUDManager.h"
#include "src/hud/map/MapController.h"
#include "engine/grid/Dungeon.h"
#include "engine/grid/GridDungeonModel.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/effects/buffs/BuffTag.h"
#include "src/effects/buffs/ChangeBaseParamsBuff.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "src/perks/HeroStartPerk.h"
#include "src/perks/HeroStartPerksMap.h"
#include "src/items/InventoryController.h"
#include "src/items/InventoryEvents.h"
#include "src/items/InventorySlotsController.h"
#include "src/items/ItemSellWindow.h"
#include "src/items/UIItemSlot.h"
#include "src/core/data/ItemDescription.h"
#include "src/items/usable/ItemController.h"
#include "src/items/usable/MoneyBoxController.h"
#include "src/items/usable/SummonVendorItemController.h"
#include "src/items/usable/VesselOfLifeController.h"
#include "src/player/KeysChangeEvent.h"
#include "src/player/KeysController.h"
#include "src/player/hero/PlayerPortalStone.h"
#include "src/player/ScrollIdentifyEvent.h"
#include "src/player/ScrollsController.h"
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
  // Mutable because Apply is const and items refer to their effects as const, while the test still
  // has to count the calls.
  mutable int applied = 0;
  mutable std::any lastData;
};

// A usable item that gives its slot back while it is being used.
class SelfDeletingEffect final : public effects::GameEffect {
 public:
  void Apply(engine::GameObject&, engine::GameObject*, engine::GameObject*, const std::any& data) const override {
    // The data must hold exactly the inventory's shared pointer type, or any_cast throws. The cast
    // yields its own copy of the pointer, which keeps the item alive during the delete.
    InventoryController::Get()->DeleteInventoryItem(*std::any_cast<InventoryController::Item>(data));
  }
};

// A run level with its hero, in an offline room, with the tutorial passed.
struct RunInventory : ::testing::Test {
  void SetUp() override {
    // A fatal failure here keeps the test body from running, so tests can rely on a loaded level
    // and a hero.
    ASSERT_TRUE(testing_support::EnterOfflineRunLevel(world));
    subs.Add<core::ItemSlotChangedEvent>(this, &RunInventory::OnSlotChanged);
  }
  // Stores the slot and whether it now holds an item: {1, true} is slot 1 filled, {1, false} is
  // slot 1 emptied. The order of entries is the order of the events.
  void OnSlotChanged(core::ItemSlotChangedEventArgs* args) { changes.emplace_back(args->slotId, args->itemInfo != nullptr); }
  InventoryController::Item Item(core::InventoryItem::ItemType type, int price = 0) {
    auto item = std::make_shared<core::InventoryItem>();
    item->itemType = type;
    // Every item made here shares the fixture's counting effect, so effect.applied adds up uses
    // across items unless a test sets another effect.
    item->gameEffect = &effect;
    item->UIItemSlot.price = price;
    return item;
  }
  engine::GameObject& Hero() { return *run::GameManager::Get().GetCurrentPlayer(); }
  InventoryController& Inventory() { return *InventoryController::Get(); }
  bool IsEmptyRow() {
    for (const auto& item : Inventory().GetSlotItems()) {
      // A non-null entry is not enough to call a slot held, because an emptied slot may still have
      // its item object, only without an effect.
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
  // The row now holds slots 0 and 2, so the rune has to land in the gap at 1 and not behind the
  // last item at 3.
  inventory.DeleteInventoryItem(1);
  const InventoryController::Item next = Item(core::InventoryItem::ItemType::rune);
  inventory.AddItem(next);
  EXPECT_EQ(inventory.GetSlotItems()[1], next);
  EXPECT_EQ(changes.back(), (std::pair{1, true}));
  EXPECT_EQ(next->UIItemSlot.Name, effect.effectName);

  for (int i = 0; i < 3; ++i) inventory.AddItem(Item(core::InventoryItem::ItemType::scroll));
  EXPECT_TRUE(inventory.IsInventoryFull());
  // Comparing the number of events shows that an add to a full row not only stores nothing but
  // also announces nothing.
  const std::size_t before = changes.size();
  inventory.AddItem(Item(core::InventoryItem::ItemType::scroll));
  EXPECT_EQ(changes.size(), before) << "a full row drops the item";
}

TEST_F(RunInventory, AnItemIsRareWhenItsEffectsAtlasCardIs) {
  auto* atlas = &engine::GameObject::Create("Atlas").AddComponent<heroes::AtlasController>();
  CountingEffect rareEffect;
  core::CardsDataBase items;
  auto card = std::make_shared<core::ItemCard>();
  // The card is tied to the item by the address of its effect, which is why the rare item needs a
  // different effect object from the plain one.
  card->itemEffect = &rareEffect;
  card->rarity = core::Rarity::rare;
  items.cards.push_back(card);
  atlas->SetCards({.items = &items});
  const InventoryController::Item rare = Item(core::InventoryItem::ItemType::potion);
  rare->gameEffect = &rareEffect;
  const InventoryController::Item plain = Item(core::InventoryItem::ItemType::potion);
  Inventory().AddItem(rare);
  Inventory().AddItem(plain);
  // The atlas was given a pointer to a local database, so it is detached before that goes out of
  // scope. The checks below still hold because rarity was written into the slot data when the item
  // was added.
  atlas->SetCards({});
  EXPECT_TRUE(rare->UIItemSlot.isRare);
  EXPECT_FALSE(plain->UIItemSlot.isRare);
}

TEST_F(RunInventory, AUseAppliesTheEffectWithItsItemAndEmptiesTheSlot) {
  InventoryController& inventory = Inventory();
  const InventoryController::Item potion = Item(core::InventoryItem::ItemType::potion);
  inventory.AddItem(potion);
  core::ItemSlotClickEventArgs click(0, core::ItemSlotClickEventArgs::ActionOnSlot::use);
  core::GlobalEventManager::Get().GetEvent<core::ItemSlotClickEvent>().Publish(&click);
  EXPECT_EQ(effect.applied, 1);
  // The effect receives the item itself as its data, the same shared object and not a copy, which
  // is what lets an effect act on the slot it was used from.
  EXPECT_EQ(std::any_cast<InventoryController::Item>(effect.lastData), potion);
  EXPECT_EQ(potion->gameEffect, nullptr);
  // The same click is published again; the item's effect is already null, so the count stays at 1.
  core::GlobalEventManager::Get().GetEvent<core::ItemSlotClickEvent>().Publish(&click);
  EXPECT_EQ(effect.applied, 1) << "an empty slot does nothing";
}

TEST_F(RunInventory, AnItemDeletingItselfDuringItsUseEmptiesOnlyAfterTheUse) {
  InventoryController& inventory = Inventory();
  const SelfDeletingEffect selfDeleting;
  const InventoryController::Item item = Item(core::InventoryItem::ItemType::item);
  item->gameEffect = &selfDeleting;
  // With this off, the use itself does not empty the slot, so the effect's own delete is the one
  // thing that can.
  item->desctroyAfterUse = false;
  inventory.AddItem(item);
  inventory.UseSlot(0);
  EXPECT_NE(item->gameEffect, nullptr);
  // A delete asked for during a use is held back until the next step, so the effect is not pulled
  // away while it is still running.
  world.Step();
  EXPECT_EQ(item->gameEffect, nullptr);
}

TEST_F(RunInventory, ASaleConfirmedInItsWindowCreditsThePerksShareOfThePriceTruncated) {
  InventoryController& inventory = Inventory();
  auto* gold = Hero().GetComponent<shop::GoldController>();
  ASSERT_NE(gold, nullptr);
  items::ItemSellWindow* window = items::ItemSellWindow::Get();
  ASSERT_NE(window, nullptr);
  const auto& group = *window->GetComponent<engine::CanvasGroup>();
  EXPECT_EQ(group.alpha(), 0.0f) << "hidden until a sale is asked for";
  const auto* hud = engine::Singleton<hud::HUDManager>::Get();
  std::vector<bool> announced;
  struct Listener {
    std::vector<bool>* seen;
    void On(const bool& open) { seen->push_back(open); }
  } listener{&announced};
  // The listener and its vector are locals, so this subscription has to be undone before the test
  // returns, as the last line does.
  core::GlobalEventManager::Get().GetEvent<core::SellItemWindowChangeStateEvent>().Subscribe(&listener, &Listener::On);

  inventory.AddItem(Item(core::InventoryItem::ItemType::potion, 15));
  // Tried before the perk is given: the window must stay shut, and the list of announcements below
  // has no entry for this attempt.
  inventory.SellItemOnSlot(0);
  EXPECT_FALSE(window->isOpen()) << "no selling perk: no sale";
  // The perk's value is the share of the price that is paid: 15 x 0.5 = 7.5, cut down to 7 both in
  // the window's text and in the gold credited.
  Hero().GetComponent<player::PlayerPerks>()->AddPerk(player::PerkType::sell_item, 0.5f, true);
  const int windowsBefore = hud->windowsOpenCount();
  inventory.SellItemOnSlot(0);
  ASSERT_TRUE(window->isOpen());
  EXPECT_EQ(group.alpha(), 1.0f);
  EXPECT_EQ(hud->windowsOpenCount(), windowsBefore + 1);
  EXPECT_FALSE(inventory.canUseInventory()) << "no use while the window asks";
  const auto* end = window->transform().Find("Frame/DescriptionEnd")->gameObject().GetComponent<engine::Text>();
  EXPECT_EQ(end->text(), engine::Localization::Translate("tkFor") + "<color=#D49A2DFF><b>  o </b>7</color>");
  window->OnCancelSell();
  EXPECT_EQ(gold->goldval(), 0) << "cancelled: nothing sold";
  EXPECT_NE(inventory.GetSlotItems()[0]->gameEffect, nullptr);
  EXPECT_TRUE(inventory.canUseInventory());
  EXPECT_EQ(hud->windowsOpenCount(), windowsBefore);
  // A second cancel leaves the HUD's count of open windows alone. If it went down again, the count
  // would no longer match the windows that are really open.
  window->OnCancelSell();
  EXPECT_EQ(hud->windowsOpenCount(), windowsBefore) << "closing a closed window counts nothing";

  inventory.SellItemOnSlot(0);
  window->OnApplySell();
  EXPECT_EQ(gold->goldval(), 7);
  const auto tips = engine::FindObjectsOfType<hud::DamageUI>();
  EXPECT_TRUE(std::ranges::any_of(tips, [](const hud::DamageUI* tip) { return tip->text() == "+7"; })) << "the coin's +N";
  EXPECT_EQ(inventory.GetSlotItems()[0]->gameEffect, nullptr);
  EXPECT_FALSE(window->isOpen());
  // Open, cancel, the second cancel, open, sale. The repeated cancel is announced as closed once
  // more even though it changes no count.
  EXPECT_EQ(announced, (std::vector<bool>{true, false, false, true, false}));
  core::GlobalEventManager::Get().GetEvent<core::SellItemWindowChangeStateEvent>().Unsubscribe(&listener, &Listener::On);
}

// The hint panel's text of that term if it is shown now, or empty.
std::string ShownHint(const std::string& term = "tkTooMuchPotionBuffs") {
  for (const engine::Text* text : engine::FindObjectsOfType<engine::Text>()) {
    // Both conditions are needed: a text object may carry the right words while its panel is
    // inactive, and such a hint is not visible to the player.
    if (text->gameObject().activeInHierarchy() && text->text() == engine::Localization::Translate(term)) {
      return text->text();
    }
  }
  return {};
}

TEST_F(RunInventory, APotionIsRefusedWithAHintOnceEightPotionBuffsRun) {
  effects::ChangeBaseParamsBuff potionBuff;
  potionBuff.name = "TestPotionBuff";
  potionBuff.buffTag = effects::BuffTag::potion;
  // The buffs must not run out while the test is going on, or the number of running potion buffs
  // would drop below the limit by itself.
  potionBuff.infinityDuration = true;
  // Starts seven buffs, one short of the limit of eight. The counting effect adds no buff when
  // used, so the potion taken next leaves the number at seven.
  for (int i = 0; i < InventoryController::kMaxPotionsCount - 1; ++i) effects::BuffBase::AddBuff(potionBuff, Hero(), nullptr, nullptr);
  const InventoryController::Item seventh = Item(core::InventoryItem::ItemType::potion);
  Inventory().AddItem(seventh);
  Inventory().UseSlot(0);
  EXPECT_EQ(effect.applied, 1) << "with 7 potion buffs a potion is taken";
  EXPECT_TRUE(ShownHint().empty());

  // The eighth buff is started directly. Slot 0 was emptied by the first potion, so the next one
  // lands there again.
  effects::BuffBase::AddBuff(potionBuff, Hero(), nullptr, nullptr);
  const InventoryController::Item eighth = Item(core::InventoryItem::ItemType::potion);
  Inventory().AddItem(eighth);
  Inventory().UseSlot(0);
  EXPECT_EQ(effect.applied, 1) << "with 8 the potion is refused";
  EXPECT_EQ(Inventory().GetSlotItems()[0], eighth);
  EXPECT_NE(eighth->gameEffect, nullptr) << "the potion stays in its slot";
  EXPECT_FALSE(ShownHint().empty());
  // The refusal has to clear the in-use state as well, or later uses could be blocked by a potion
  // that was never taken.
  EXPECT_FALSE(Inventory().isSlotUsing());
  const InventoryController::Item scroll = Item(core::InventoryItem::ItemType::scroll);
  Inventory().AddItem(scroll);
  // The refused potion still occupies slot 0, so the scroll went into slot 1.
  Inventory().UseSlot(1);
  EXPECT_EQ(effect.applied, 2) << "the limit is for potions only";
}

TEST_F(RunInventory, TheStartItemsPerkFillsTheRowInOrderOnTheLocalHeroOnly) {
  const perks::HeroStartPerk* provisions = perks::HeroStartPerksMap::Get().Find("Provisions");
  ASSERT_NE(provisions, nullptr);
  engine::GameObject& other = engine::GameObject::Create("OtherHero");
  // Applied to another hero first, while the row is still empty, so anything handed to the wrong
  // hero would show at once.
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
  // Saved while slot 0 is empty and the book is in slot 1. The carried row closes that gap, so the
  // book comes back in slot 0.
  Inventory().SaveCurItems();
  engine::Destroy(Inventory().gameObject());
  // Destruction takes effect at the step. The old controller has to be gone before the next one is
  // created, because Get must answer with the new one.
  world.Step();
  auto& next = engine::GameObject::Create("InventoryController").AddComponent<InventoryController>();
  ASSERT_EQ(InventoryController::Get(), &next);
  // This is the call that brings the saved row back; the new controller is filled by the hero's
  // adoption and not by its own creation.
  run::GameManager::Get().SetPlayer(Hero());
  const auto& row = next.GetSlotItems();
  EXPECT_EQ(row[0], second) << "the emptied slot is not carried";
  EXPECT_EQ(row[1]->gameEffect, nullptr);
}

// The HUD's slot bar, dragged through the screen's pointer.
struct DraggedSlots : RunInventory {
  void SetUp() override {
    RunInventory::SetUp();
    bar = engine::FindObjectOfType<items::InventorySlotsController>();
    ASSERT_NE(bar, nullptr);
    subs.Add<core::ItemDropOffEvent>(this, &DraggedSlots::OnDropOff);
    world.Step();
  }
  void OnDropOff(core::ItemDropOffEventArgs* args) {
    droppedOff.push_back(args->inventoryItem);
    // Remembers how many slot changes had been heard by then. A value of 0 later proves that the
    // drop-off came before the slot was emptied.
    changesAtDropOff = changes.size();
  }
  engine::Vector2 SlotPoint(int slot) { return Rect(slot).worldRect().center(); }
  engine::RectTransform& Rect(int slot) { return *bar->itemSlot(slot)->GetComponent<engine::RectTransform>(); }
  void Drag(engine::Vector2 from, engine::Vector2 to) {
    engine::EventSystem& events = engine::EventSystem::current();
    // The gesture goes through the event system as press, halfway move, final move and release, so
    // the bar's own drag handling is tested and not just the inventory's swap.
    events.PointerDown(from);
    events.PointerMove(from + (to - from) * 0.5f);
    events.PointerMove(to);
    events.PointerUp(to);
  }
  // 250 units away from the centre of slot 0 in y, which is far enough to count as outside the bar
  // and not as a gap between tiles.
  engine::Vector2 OffTheBar() { return SlotPoint(0) + engine::Vector2{0, 250}; }

  items::InventorySlotsController* bar = nullptr;
  std::vector<const core::InventoryItem*> droppedOff;
  std::size_t changesAtDropOff = 0;
};

TEST_F(DraggedSlots, AnItemDraggedOntoASlotTradesPlacesAndLetGoOffTheBarIsThrownAway) {
  const InventoryController::Item potion = Item(core::InventoryItem::ItemType::potion);
  const InventoryController::Item book = Item(core::InventoryItem::ItemType::book);
  Inventory().AddItem(potion);
  Inventory().AddItem(book);
  const auto& row = Inventory().GetSlotItems();
  auto* icon = bar->itemSlot(0)->icon()->GetComponent<engine::RectTransform>();
  const engine::Vector2 home = icon->anchoredPosition();
  // Drops the events of the two adds, so that the exact lists compared below hold only what the
  // drags caused.
  changes.clear();

  Drag(SlotPoint(0), SlotPoint(2));
  EXPECT_EQ(row[2], potion) << "onto an empty slot: moved";
  EXPECT_EQ(row[0]->gameEffect, nullptr);
  // The target is announced before the source: slot 2 gets the potion, then slot 0 becomes empty.
  EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{2, true}, {0, false}}));
  EXPECT_FALSE(bar->itemSlot(0)->isAssigned());
  EXPECT_TRUE(bar->itemSlot(2)->isAssigned());
  EXPECT_EQ(icon->anchoredPosition(), home) << "the dragged icon goes back to its tile";

  Drag(SlotPoint(2), SlotPoint(1));
  EXPECT_EQ(row[1], potion) << "onto a held slot: traded";
  EXPECT_EQ(row[2], book);

  changes.clear();
  // Slot 1 holds the potion here. A release 3 units past its right edge is on no tile but still on
  // the bar, so it must neither move the item nor throw it away.
  const engine::Rect first = Rect(1).worldRect();
  Drag(SlotPoint(1), {first.xMax() + 3, first.center().y});
  Drag(SlotPoint(0), SlotPoint(1));
  EXPECT_EQ(row[1], potion) << "let go between tiles, or dragged from an empty slot: nothing";
  EXPECT_TRUE(changes.empty());

  Drag(SlotPoint(1), OffTheBar());
  EXPECT_EQ(droppedOff, std::vector<const core::InventoryItem*>{potion.get()});
  EXPECT_EQ(changesAtDropOff, 0u) << "the drop-off is told before the slot empties";
  EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{1, false}}));
  EXPECT_EQ(potion->gameEffect, nullptr);
  EXPECT_FALSE(bar->itemSlot(1)->isAssigned());
  EXPECT_EQ(effect.applied, 0) << "a drag uses nothing";
}

TEST_F(DraggedSlots, APortalStoneThrownAwayIsNoLongerCarried) {
  const InventoryController::Item stone = Item(core::InventoryItem::ItemType::potion);
  Inventory().AddItem(stone);
  auto& carrier = *Hero().GetComponent<player::PlayerPortalStone>();
  carrier.SetPortalNameToPlayer("tkPortalStone0_1");
  // The hero keeps the stone's name and its item side by side, and a thrown-away stone has to
  // clear both, as the two checks after the drag show.
  carrier.SetPortalItemToPlayer(stone);
  ASSERT_TRUE(carrier.IsPlayerHasPortalStone());
  Drag(SlotPoint(0), OffTheBar());
  EXPECT_FALSE(carrier.IsPlayerHasPortalStone());
  EXPECT_EQ(carrier.GetCurrentPortalName(), "");
}

const effects::GameEffect& ShippedEffect(const char* name) {
  const effects::GameEffect* effect = effects::GameEffects::Get().Find(name);
  // A fatal assertion cannot be used in a function that returns a value, so the name must be one
  // that is registered: the result is dereferenced right after this check.
  EXPECT_NE(effect, nullptr) << name;
  return *effect;
}

// The run's scroll set draws from a table of the shipped fire and ice scrolls, both open.
struct RunScrolls : RunInventory {
  void SetUp() override {
    RunInventory::SetUp();
    // The two lists pair by index, so fire and its second level are both at 0 and ice and its
    // second level both at 1.
    table.scrollsEffects = {&ShippedEffect("AddScrollOfFire"), &ShippedEffect("AddScrollOfIce")};
    table.scrollsLvl2Effects = {&ShippedEffect("AddScrollOfFire2"), &ShippedEffect("AddScrollOfIce2")};
    // Two level-1 scrolls are drawn and their two level-2 forms follow, which gives the four
    // entries asserted below. Colours are given for four as well.
    table.MaxScrollsLvl1Count = 2;
    table.scrollsColors = {engine::Color::red, engine::Color::green, engine::Color::blue, engine::Color::white};
    scrolls = player::ScrollsController::Get();
    ASSERT_NE(scrolls, nullptr) << "the game scene has its scroll set";
    // The controller keeps reading this table: a later test shortens the lists and only calls
    // RegenerateScrolls again. The table therefore has to live as long as the fixture.
    scrolls->SetScrolls(&table);
    scrolls->RegenerateScrolls();
    ASSERT_EQ(scrolls->GetGeneratedScrolls().size(), 4u);
  }
  // Picks up the scroll of that generated index.
  InventoryController::Item PickUp(int index) {
    const auto& row = Inventory().GetSlotItems();
    // The free slot is looked up before the effect runs, because the pick-up fills the first empty
    // one and the row does not say afterwards which was new. Callers need a free slot in the row;
    // row is a live reference, so the new item shows through it.
    const auto free = std::find_if(row.begin(), row.end(), [](const InventoryController::Item& item) { return !item->gameEffect; });
    const auto slot = free - row.begin();
    scrolls->GetScrollEffect(index)->Apply(Hero(), nullptr, nullptr, {});
    return row[static_cast<std::size_t>(slot)];
  }
  core::Scrolls table;
  player::ScrollsController* scrolls = nullptr;
};

TEST_F(RunScrolls, AScrollStaysUnknownUntilItOrItsOtherLevelIsRead) {
  // Level-1 scrolls first, each with its level-2 form two places on.
  const auto& generated = scrolls->GetGeneratedScrolls();
  // The draw may put either kind first, so the two answers are compared with each other: with fire
  // at 0, fire's second level must be at 2; with ice at 0, both sides are false.
  EXPECT_EQ(generated[0] == &ShippedEffect("AddScrollOfFire"), generated[2] == &ShippedEffect("AddScrollOfFire2"));
  const InventoryController::Item first = PickUp(0);
  const InventoryController::Item upgraded = PickUp(2);
  const InventoryController::Item other = PickUp(1);
  for (const auto* item : {&first, &upgraded, &other}) {
    EXPECT_EQ((*item)->UIItemSlot.Name, player::ScrollsController::kUnidentifiedName);
    EXPECT_EQ((*item)->UIItemSlot.Description, player::ScrollsController::kUnidentifiedDescription);
  }
  std::vector<int> announced;
  core::Subscriptions heard;
  struct Listener {
    std::vector<int>* into;
    void On(const int& index) { into->push_back(index); }
  } listener{&announced};
  heard.Add<core::ScrollIdentifyEvent>(&listener, &Listener::On);
  // Copied before the use, which empties the slot and sets the item's effect to null.
  const std::string firstName = first->gameEffect->effectName;
  Inventory().UseSlot(0);
  // Reading index 0 also identifies its level-2 form at 0 + 2, and each of the two gets its own
  // announcement. Index 1 stays unknown.
  EXPECT_EQ(announced, (std::vector<int>{0, 2}));
  EXPECT_EQ(upgraded->UIItemSlot.Name, upgraded->gameEffect->effectName);
  EXPECT_EQ(upgraded->UIItemSlot.Description, upgraded->gameEffect->effectDescription);
  EXPECT_EQ(other->UIItemSlot.Name, player::ScrollsController::kUnidentifiedName);
  // A scroll picked up once its kind is known shows its texts at once.
  EXPECT_EQ(PickUp(0)->UIItemSlot.Name, firstName);
}

TEST_F(RunScrolls, TheIdentifyEffectRevealsTheScrollsInTheRowAndThePerkRevealsAll) {
  const InventoryController::Item carried = PickUp(1);
  const engine::Json json = engine::Json::parse(R"({"effects": [{"name": "Insight", "kind": "IdentifyInventoryScrollsEffect"}]})");
  // Kept in a local because the effect found in it is used on the next line and belongs to this
  // set.
  const auto effects = engine::DataReader(json, "e.json").As<effects::GameEffects>();
  effects.Find("Insight")->Apply(Hero(), nullptr, nullptr, {});
  EXPECT_EQ(carried->UIItemSlot.Name, carried->gameEffect->effectName);
  // The carried scroll has index 1, so its level-2 form is 1 + 2 = 3. Index 0 is not in the row
  // and has to stay unknown.
  EXPECT_TRUE(scrolls->CheckIdentifyedScrolls(3)) << "its other level too";
  EXPECT_FALSE(scrolls->CheckIdentifyedScrolls(0));

  scrolls->RegenerateScrolls();
  const perks::HeroStartPerk* perk = perks::HeroStartPerksMap::Get().Find("ScrollSage");
  ASSERT_NE(perk, nullptr);
  perk->Impact(Hero());
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(scrolls->CheckIdentifyedScrolls(i)) << i;
}

TEST_F(RunScrolls, WithFewerOpenScrollsThanTheCountEachPairsWithItsOwnForm) {
  // One open kind is left while the table still asks for two. The draw is then fire at 0 and its
  // second level at 1, so the partner is one place on and not two; pairing by the asked count
  // would miss it.
  table.scrollsEffects.pop_back();
  table.scrollsLvl2Effects.pop_back();
  scrolls->RegenerateScrolls();
  ASSERT_EQ(scrolls->GetGeneratedScrolls().size(), 2u);
  scrolls->RegisterIdentifyedScroll(1);
  EXPECT_TRUE(scrolls->CheckIdentifyedScrolls(0));
  // Looked up by the effect the carried item has, not by the pick-up effect listed in the table. A
  // kind outside the draw gives -1.
  EXPECT_EQ(scrolls->GetScrollIndexByItemEffect(&ShippedEffect("ScrollOfFire")), 0);
  EXPECT_EQ(scrolls->GetScrollIndexByItemEffect(&ShippedEffect("ScrollOfIce")), -1);
  // An index past the end is answered with the unidentified name instead of reading outside the
  // list.
  EXPECT_EQ(scrolls->GetScrollEffectName(5), player::ScrollsController::kUnidentifiedName);
}

TEST_F(RunScrolls, APlacedScrollShowsItsColourAndNameAndTheHeroWhoWalksInCarriesIt) {
  // Six units from the hero is beyond the pick-up's reach, so the look of the scroll can be
  // checked before anything collects it.
  const engine::Vector3 away = Hero().transform().position() + engine::Vector3(6, 0, 0);
  engine::GameObject* placed = scrolls->GetScroll(1, away, engine::Quaternion());
  ASSERT_NE(placed, nullptr);
  const auto* look = placed->GetComponent<run::ScrollItem>();
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(look->index(), 1);
  EXPECT_EQ(look->hint(), player::ScrollsController::kUnidentifiedName);
  std::vector<engine::ParticleSystem*> glitter;
  placed->GetComponentsInChildren(glitter);
  ASSERT_EQ(glitter.size(), 2u);
  // Index 1 takes the second colour of the table, green, for both particle systems and for the
  // mesh.
  for (const engine::ParticleSystem* particles : glitter) EXPECT_EQ(particles->startColor(), engine::Color::green);
  EXPECT_EQ(placed->GetComponentInChildren<engine::MeshShape>()->color(), engine::Color::green);
  world.RunFor(0.5);
  EXPECT_TRUE(IsEmptyRow()) << "out of the hero's reach";

  // The scroll is moved to the hero instead of the other way round; what matters is that the two
  // meet.
  placed->transform().set_position(Hero().transform().position());
  world.RunFor(0.2);
  const InventoryController::Item carried = Inventory().GetSlotItems()[0];
  ASSERT_NE(carried->gameEffect, nullptr) << "the hero picked it up";
  EXPECT_EQ(scrolls->GetScrollIndexByItemEffect(carried->gameEffect), 1);
  // The object is switched off and not destroyed, so the pointer can still be read after the
  // pick-up.
  EXPECT_FALSE(placed->activeSelf()) << "back in its pool";

  // Once read, a scroll placed again (of its other level too) is named; a scroll outside the draw is none.
  scrolls->RegisterIdentifyedScroll(1);
  // Index 3 is the level-2 form of the scroll just identified at 1, so it must show its real name
  // without having been read itself.
  engine::GameObject* again = scrolls->GetScroll(3, away, engine::Quaternion());
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetComponent<run::ScrollItem>()->hint(), scrolls->GetScrollEffectName(3));
  EXPECT_NE(scrolls->GetScrollEffectName(3), player::ScrollsController::kUnidentifiedName);
  EXPECT_EQ(again->GetComponent<run::ScrollItem>()->content().name, engine::Localization::Translate(scrolls->GetScrollEffectName(3)));
  EXPECT_EQ(scrolls->GetScroll(4, away, engine::Quaternion()), nullptr);
  EXPECT_EQ(scrolls->GetScroll(-1, away, engine::Quaternion()), nullptr);
}

TEST_F(RunInventory, KeysFromAPickUpAndTheKeyPerkAreHeldOnTheDeviceAndAnnounced) {
  // Set before the listener subscribes, so the starting amount is not among the announcements: 3 +
  // 1 from the pick-up gives 4, and + 2 from the perk gives 6.
  player::KeysController::SetAllKeys(3);
  std::vector<int> announced;
  struct Listener {
    std::vector<int>* into;
    void On(const int& keys) { into->push_back(keys); }
  } listener{&announced};
  subs.Add<core::KeysChangeEvent>(&listener, &Listener::On);
  ShippedEffect("PickUpKey").Apply(Hero(), nullptr, nullptr, {});
  const perks::HeroStartPerk* perk = perks::HeroStartPerksMap::Get().Find("KeyKeeper");
  ASSERT_NE(perk, nullptr);
  perk->Impact(engine::GameObject::Create("OtherHero"));
  perk->Impact(Hero());
  EXPECT_EQ(player::KeysController::GetAllKeys(), 6);
  EXPECT_EQ(announced, (std::vector<int>{4, 6})) << "another hero's perk brings none";
}

// The hero starts with the hoarding perk: a money box in slot 0 and a vessel of life in slot 1.
struct UsableItems : RunInventory {
  void SetUp() override {
    RunInventory::SetUp();
    const perks::HeroStartPerk* hoarder = perks::HeroStartPerksMap::Get().Find("Hoarder");
    ASSERT_NE(hoarder, nullptr);
    hoarder->Impact(Hero());
    controller = Hero().GetComponent<items::ItemController>();
    ASSERT_NE(controller, nullptr);
    gold = Hero().GetComponent<shop::GoldController>();
  }
  const core::InventoryItem& Slot(int slot) { return *Inventory().GetSlotItems()[static_cast<std::size_t>(slot)]; }
  void FightsEnd(int count) {
    for (int i = 0; i < count; ++i) {
      dungeon::FightStatusEventArgs args{};
      core::GlobalEventManager::Get().GetEvent<dungeon::FightEndEvent>().Publish(&args);
    }
    // One step after the last event, so that work put off until the next step is finished before
    // the caller looks at the result.
    world.Step();
  }
  void PickRune() {
    // Publishes just the event of a picked-up rune, naming who took it, without placing a rune in
    // the level.
    backend::PickUpEventArgs picked(&Hero(), &ShippedEffect("HealRune"));
    core::GlobalEventManager::Get().GetEvent<backend::PickUpEvent>().Publish(&picked);
  }
  items::ItemController* controller = nullptr;
  shop::GoldController* gold = nullptr;
};

TEST_F(UsableItems, AMoneyBoxPaysWhatItGatheredWhenUsedOrSoldAndNothingWhenThrownAway) {
  struct Case {
    const char* ending;
    int paid;
  };
  for (const Case& c : {Case{"used", 60}, Case{"slot emptied", 60}, Case{"thrown away", 0}}) {
    SCOPED_TRACE(c.ending);
    const core::InventoryItem& box = Slot(0);
    // The checked cast comes first, so the static cast a few lines below can rely on the type.
    ASSERT_NE(dynamic_cast<items::MoneyBoxController*>(controller->GetDynamicItem(box)), nullptr);
    // Three fights at 20 gold each make the 60 that the first two endings pay out.
    FightsEnd(3);
    EXPECT_EQ(static_cast<items::MoneyBoxController*>(controller->GetDynamicItem(box))->CurGoldCount(), 60);
    gold->set_goldval(0);
    const std::string ending = c.ending;
    if (ending == "used") Inventory().UseSlot(0);
    if (ending == "slot emptied") Inventory().DeleteInventoryItem(0);
    if (ending == "thrown away") {
      // The drop-off is announced before the slot is emptied, in the same order as the slot bar
      // does it. That order makes the difference: emptying the slot without it pays the 60.
      core::ItemDropOffEventArgs dropped{&box};
      core::GlobalEventManager::Get().GetEvent<core::ItemDropOffEvent>().Publish(&dropped);
      Inventory().DeleteInventoryItem(0);
    }
    world.Step();
    EXPECT_EQ(gold->goldval(), c.paid);
    EXPECT_EQ(Slot(0).gameEffect, nullptr);
    EXPECT_EQ(Hero().GetComponent<items::MoneyBoxController>(), nullptr) << "its work ends with it";
    FightsEnd(1);
    EXPECT_EQ(gold->goldval(), c.paid) << "a finished box gathers no more";
    // Puts a new box into slot 0 for the next case; the vessel still holds slot 1, so the first
    // free place is always this one.
    ShippedEffect("AddMoneyBox").Apply(Hero(), nullptr, nullptr, {});
  }
}

// The master's answers reach the summoning item through the runner; a thrown-away one must not
// hear them any more, nor leave its component behind.
TEST_F(UsableItems, AThrownAwaySummoningItemLeavesNoComponentAndNoHandlers) {
  ShippedEffect("AddSummonTrader").Apply(Hero(), nullptr, nullptr, {});
  const core::InventoryItem& summon = Slot(2);
  ASSERT_NE(dynamic_cast<items::SummonVendorItemController*>(controller->GetDynamicItem(summon)), nullptr);
  // Exactly one handler on each event, so the empty lists at the end show that the item took its
  // own handlers off again.
  EXPECT_EQ(controller->onDestroySummonVendorItem().count(), 1u);
  EXPECT_EQ(controller->onItemUnuse().count(), 1u);
  core::ItemDropOffEventArgs dropped{&summon};
  core::GlobalEventManager::Get().GetEvent<core::ItemDropOffEvent>().Publish(&dropped);
  Inventory().DeleteInventoryItem(2);
  world.Step();
  EXPECT_EQ(Hero().GetComponent<items::SummonVendorItemController>(), nullptr);
  EXPECT_TRUE(controller->onDestroySummonVendorItem().empty());
  EXPECT_TRUE(controller->onItemUnuse().empty());
}

TEST_F(UsableItems, AVesselFillsOnePerRuneUpToItsSizeAndHealsWithOneAtATime) {
  const core::InventoryItem& vessel = Slot(1);
  auto* held = dynamic_cast<items::VesselOfLifeController*>(controller->GetDynamicItem(vessel));
  ASSERT_NE(held, nullptr);
  // Used while empty, the vessel must stay in its slot and keep its value at 0 rather than be
  // consumed.
  Inventory().UseSlot(1);
  EXPECT_EQ(held->CurVesselVal(), 0) << "an empty vessel pours nothing";
  // A rune dropped in the level, walked into.
  ASSERT_NE(core::PoolsManager::Inst("HealRune", Hero().transform().position(), engine::Quaternion()), nullptr);
  // Time for the rune lying at the hero's position to be picked up, which takes the whole path
  // from contact to vessel once; later runes only publish the event.
  world.RunFor(0.2);
  EXPECT_EQ(held->CurVesselVal(), 1);
  EXPECT_EQ(vessel.UIItemSlot.Icon, "VesselOfLifeIcon1");
  // Fills the vessel from 1 to its size of 3, and the number at the end of the icon's name follows
  // the value.
  for (int i = 0; i < 2; ++i) PickRune();
  EXPECT_EQ(held->CurVesselVal(), 3);
  EXPECT_EQ(vessel.UIItemSlot.Icon, "VesselOfLifeIcon3");
  const auto fullHintShown = [] {
    for (const engine::Text* text : engine::FindObjectsOfType<engine::Text>()) {
      if (text->gameObject().activeInHierarchy() && text->text() == "The vessel holds only 3 heal runes") return true;
    }
    return false;
  };
  EXPECT_FALSE(fullHintShown());
  // A fourth rune changes nothing in the vessel, but it brings up the hint that was checked to be
  // absent just before.
  PickRune();
  EXPECT_EQ(held->CurVesselVal(), 3);
  EXPECT_TRUE(fullHintShown()) << "a full vessel names its capacity";

  // The fixture's hero has no stats, so a heal is seen as heard, not as health.
  auto* health = Hero().GetComponent<player::PlayerHealth>();
  int heals = 0;
  const auto heard = health->onGetHeal.Subscribe([&](int) { ++heals; });
  Inventory().UseSlot(1);
  // The handler captures a local counter by reference, so it is removed as soon as the one use is
  // over.
  health->onGetHeal.Unsubscribe(heard);
  EXPECT_EQ(heals, 1) << "one rune poured";
  EXPECT_EQ(held->CurVesselVal(), 2);
  EXPECT_EQ(vessel.UIItemSlot.Icon, "VesselOfLifeIcon2");
  EXPECT_EQ(Slot(1).gameEffect, &ShippedEffect("PourVesselOfLife")) << "the vessel stays in its slot";

  // A second vessel: one rune fills only the first that hears it; another hero's rune none.
  ShippedEffect("AddVesselOfLife").Apply(Hero(), nullptr, nullptr, {});
  auto* second = dynamic_cast<items::VesselOfLifeController*>(controller->GetDynamicItem(Slot(2)));
  ASSERT_NE(second, nullptr);
  PickRune();
  // The vessels held 2 and 0, and one rune makes 3 in total. The sum is checked because either of
  // them may be the first to hear it; 4 would mean that both took the same rune.
  EXPECT_EQ(held->CurVesselVal() + second->CurVesselVal(), 3);
  engine::GameObject& other = engine::GameObject::Create("OtherHero");
  backend::PickUpEventArgs theirs(&other, &ShippedEffect("HealRune"));
  core::GlobalEventManager::Get().GetEvent<backend::PickUpEvent>().Publish(&theirs);
  EXPECT_EQ(held->CurVesselVal() + second->CurVesselVal(), 3);
}

TEST_F(UsableItems, AnItemWhoseDescriptionNamesNoClassGetsNoWork) {
  items::ItemDescription unnamed;
  unnamed.name = "Unnamed";
  // A copy of the money box item, which does have a component at work. The copy must still be
  // unknown to the controller, so items are not told apart by their contents alone.
  auto item = std::make_shared<core::InventoryItem>(Slot(0));
  controller->AddItem(unnamed, item);
  EXPECT_FALSE(controller->IsItemExist(*item));
  EXPECT_EQ(controller->GetDynamicItem(*item), nullptr);
}

// The level's frozen chest beside the hero, its zone ready for the hero's interaction.
struct FrozenChest : RunInventory {
  void SetUp() override {
    RunInventory::SetUp();
    engine::TemplateRef made = engine::TemplateRegistry::Get().Find("FrozenChest");
    ASSERT_TRUE(made) << "the level registers its frozen chest";
    engine::GameObject& go = made->Instantiate(Hero().transform().position());
    chest = go.GetComponent<dungeon::ChestController>();
    zone = go.GetComponentInChildren<dungeon::VendorInteract>();
    ASSERT_TRUE(chest && zone);
    // Called by hand because the chest is made straight from its template here and not spawned
    // over the network.
    chest->OnPhotonInstantiate({});
    perks = Hero().GetComponent<player::PlayerPerks>();
    gold = Hero().GetComponent<shop::GoldController>();
    // Starts the gold at 0, so the amount read after opening is what the chest gave.
    gold->set_goldval(0);
  }
  void PickKey() { ShippedEffect("FrozenKeyPickup").Apply(Hero(), nullptr, nullptr, {}); }
  dungeon::ChestController* chest = nullptr;
  dungeon::VendorInteract* zone = nullptr;
  player::PlayerPerks* perks = nullptr;
  shop::GoldController* gold = nullptr;
};

TEST_F(FrozenChest, OpensOnlyWithAKeyStillInTheInventoryAndUsesItUp) {
  EXPECT_EQ(chest->chestType(), dungeon::ChestController::ChestType::frozen);
  struct Case {
    const char* key;
    std::function<void()> before;
  };
  // Each of these leaves slot 0 empty again, so the key picked up next always lands there. In the
  // last two the hero did have a key, so having held one once must not be enough.
  const std::vector<Case> refused{
      {"none", [] {}},
      {"thrown away",
       [&] {
         PickKey();
         core::InventorySlotsSwapEventArgs off{0, core::InventorySlotsSwapEventArgs::kOffTheBar};
         // The same swap to a place off the bar that throws an item away, sent as an event without
         // a pointer drag.
         core::GlobalEventManager::Get().GetEvent<core::InventorySlotsSwapEvent>().Publish(&off);
       }},
      {"its slot emptied", [&] {
         PickKey();
         Inventory().DeleteInventoryItem(0);
       }},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.key);
    c.before();
    zone->FinishInteracting();
    EXPECT_FALSE(chest->isOpened());
    EXPECT_EQ(gold->goldval(), 0);
    EXPECT_FALSE(zone->isUsed()) << "the shut chest can be tried again";
  }

  PickKey();
  // A shared copy keeps the key item reachable after its slot has been emptied, so its cleared
  // effect can be checked at the end.
  const InventoryController::Item key = Inventory().GetSlotItems()[0];
  ASSERT_EQ(key->name, "FrozenKeyItem");
  ASSERT_TRUE(perks->HavePerk(player::PerkType::open_frozen_chest));
  zone->FinishInteracting();
  EXPECT_TRUE(chest->isOpened());
  EXPECT_GE(gold->goldval(), 25);
  EXPECT_LE(gold->goldval(), 50);
  // The key's perk is looked at only after a step, while the opened chest and its gold are visible
  // at once.
  world.Step();
  EXPECT_FALSE(perks->HavePerk(player::PerkType::open_frozen_chest)) << "the key is used up";
  EXPECT_EQ(key->gameEffect, nullptr) << "and its slot emptied";
}

// The reroll reaches only the trader nearest to the hero.
TEST_F(RunInventory, TheTradersDiceRerollsTheNearestTraderOnly) {
  // Sized up front because the traders get pointers to these entries; growing the vector later
  // would move them.
  std::vector<core::VendorDefinition> stocks(2);
  std::vector<dungeon::TraderController*> traders;
  const auto offer = [](core::VendorDefinition& stock, const char* product) {
    core::ProductChance chance;
    chance.definition = core::Traders::Get().FindProduct(product);
    chance.price = 10;
    // One product with a chance of 1 and room for one make the draw certain, so the product shown
    // tells which stock the trader drew from.
    chance.chance = 1.0f;
    stock.maxProducts = 1;
    stock.productList = {chance};
  };
  const engine::Vector3 at = Hero().transform().position();
  // The trader at distance 3 takes entry 0 and the one at 2 takes entry 1, so the nearer one is
  // the second in the list. A reroll that simply took the first trader would fail.
  for (float distance : {3.0f, 2.0f}) {
    core::VendorDefinition& stock = stocks[traders.size()];
    offer(stock, "ProductHeal");
    engine::GameObject& go = engine::GameObject::Create("TestTrader");
    go.transform().set_position(at + engine::Vector3(distance, 0, 0));
    auto& trader = go.AddComponent<dungeon::TraderController>();
    trader.Setup({}, &stock, "tkTraderName");
    trader.InitInteract();
    traders.push_back(&trader);
  }
  // Both stocks change after the first draw, yet a trader goes on showing what it drew before.
  // Mana can appear only where a new draw took place.
  for (core::VendorDefinition& stock : stocks) offer(stock, "ProductMana");
  ShippedEffect("RerollTrader").Apply(Hero(), nullptr, nullptr, {});
  const auto shown = [](const dungeon::TraderController& trader) {
    return trader.products().at(0).definition->GetProductNameTk();
  };
  EXPECT_EQ(shown(*traders[1]), "tkProductMana") << "the nearer trader draws anew";
  EXPECT_EQ(shown(*traders[0]), "tkProductHeal");
}

// What the spawning effects name is made by the level: a typo would spawn nothing at use.
TEST_F(RunInventory, EverySpawningEffectNamesATemplateTheLevelMakes) {
  for (const auto& effect : effects::GameEffects::Get().all()) {
    if (const auto* pack = dynamic_cast<const effects::SpawnMobPackEffect*>(effect.get())) {
      EXPECT_TRUE(mobs::MobsSpawner::IsSpawnerTemplate(pack->mobSpawnerPrefab)) << pack->name;
      const engine::TemplateRef made = engine::TemplateRegistry::Get().Find(pack->mobSpawnerPrefab);
      // Fatal, because the template is used on the next line to make an object and look for its
      // spawner component. For plain spawn effects it is enough that the name is registered.
      ASSERT_TRUE(made) << pack->name;
      EXPECT_NE(made->Instantiate().GetComponent<mobs::MobsSpawner>(), nullptr) << pack->name;
    }
    if (const auto* spawn = dynamic_cast<const effects::SpawnEffect*>(effect.get())) {
      EXPECT_TRUE(engine::TemplateRegistry::Get().Find(spawn->spawnObject)) << spawn->name;
    }
  }
}

// The corner map shows the rooms the hero walked into; the map of the depths shows the rest.
TEST_F(RunInventory, TheRoomMapShowsEnteredRoomsAndTheMapOfTheDepthsRevealsEveryCell) {
  hud::MapController* map = hud::MapController::Get();
  ASSERT_NE(map, nullptr);
  ASSERT_TRUE(world.RunUntil([&] { return map->IsMapGenerated(); }, 5.0)) << "the plan follows the level's build";
  world.RunFor(1.0);
  const auto* dungeon = engine::FindObjectOfType<engine::grid::Dungeon>();
  ASSERT_TRUE(dungeon && dungeon->model());
  std::vector<std::int32_t> shown;
  std::vector<std::int32_t> hidden;
  for (const engine::grid::Cell& cell : dungeon->model()->cells()) {
    // Cells of unknown type are left out of both lists, so the test makes no claim about whether
    // the map shows them.
    if (cell.cellType == engine::grid::CellType::Unknown) continue;
    (map->IsRoomShown(cell.id) ? shown : hidden).push_back(cell.id);
  }
  EXPECT_FALSE(shown.empty()) << "the room the hero stands in";
  // Fatal, because with an empty list the loop at the end would check nothing and the test would
  // pass without the effect having done anything.
  ASSERT_FALSE(hidden.empty()) << "the rest of the level is still unknown";
  ShippedEffect("ShowMap").Apply(Hero(), nullptr, nullptr, {});
  for (std::int32_t id : hidden) EXPECT_TRUE(map->IsRoomShown(id)) << "cell " << id;
}

}  // namespace
