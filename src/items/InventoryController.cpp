/*
 * Keeps the row of item slots and carries out what is done to them: adding, swapping, dropping,
 * using, selling and deleting. A slot is empty when its item has no gameEffect, and these methods
 * keep the row's length as Awake made it. Requests come as bus events or direct calls, and slot
 * changes go back out on the bus. Use runs in two stages: UseSlot checks the request and may hand
 * a book to its panel, then FinishUse applies the effect and spends the item. Meanwhile
 * isSlotUsing_ holds back deletions asked for by item.
 */
#include "src/items/InventoryController.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/audio/AudioManager.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/InventoryItem.h"
#include "src/core/data/Potions.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/pools/PoolsManager.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/heroes/AtlasController.h"
#include "src/hud/HUDManager.h"
#include "src/hud/SkillLevelPanel.h"
#include "src/items/InventoryEvents.h"
#include "src/items/ItemSellWindow.h"
#include "src/items/usable/ItemController.h"
#include "src/items/PlayerInventoryController.h"
#include "src/player/ScrollIdentifyEvent.h"
#include "src/player/ScrollsController.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PerkType.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "src/shop/GoldController.h"
#include "src/skills/core/SkillController.h"

namespace items {
namespace {

// Asked for anew at each use, as there may be no hero; the callers test for null.
engine::GameObject* LocalHero() { return run::GameManager::Get().GetCurrentPlayer(); }

// Deleting clears gameEffect and leaves the object in place, so a non-null pointer alone does not
// mean a filled slot.
bool IsEmpty(const InventoryController::Item& item) { return !item || item->gameEffect == nullptr; }

// A table that cannot be read is logged and swallowed here, so the potion still takes effect.
void RecordPotion(const effects::GameEffect* effect) {
  try {
    core::Potions::Get().UpdatePotionInAtlas(effect);
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Inventory: the potions table is not read: ") + error.what());
  }
}

}  // namespace

InventoryController* InventoryController::Get() { return engine::Singleton<InventoryController>::Get(); }

void InventoryController::Awake() {
  // Each slot gets an object of its own. Later code dereferences slots without a null test, and
  // one shared object would make clearing a slot clear them all.
  for (int i = 0; i < kSlotCount; ++i) slotItems_.push_back(std::make_shared<core::InventoryItem>());
  subs_.Add<core::ItemSlotClickEvent>(this, &InventoryController::OnItemSlotClick);
  subs_.Add<core::ScrollIdentifyEvent>(this, &InventoryController::OnScrollIdentify);
  subs_.Add<core::InventorySlotsSwapEvent>(this, &InventoryController::OnInventorySlotsSwap);
  engine::Log::Info("Inventory: " + std::to_string(kSlotCount) + " slots");
}

void InventoryController::OnItemSlotClick(core::ItemSlotClickEventArgs* args) {
  if (args->actionOnSlot == core::ItemSlotClickEventArgs::ActionOnSlot::sell) {
    SellItemOnSlot(args->slotId);
  } else {
    UseSlot(args->slotId);
  }
}

void InventoryController::OnInventorySlotsSwap(core::InventorySlotsSwapEventArgs* args) {
  const int count = static_cast<int>(slotItems_.size());
  const int i = args->source;
  const int j = args->dist;
  // A negative target passes only as the off-the-bar mark, so beyond this check j is either that
  // mark or a valid index.
  if (i < 0 || i >= count || j >= count || (j < 0 && j != core::InventorySlotsSwapEventArgs::kOffTheBar)) {
    engine::Log::Error("Inventory: a drag from slot " + std::to_string(i) + " to " + std::to_string(j) + " is outside the row");
    return;
  }
  Item& source = slotItems_[static_cast<std::size_t>(i)];
  if (j == core::InventorySlotsSwapEventArgs::kOffTheBar) {
    if (IsEmpty(source)) return;
    // Published while the effect is still set, so listeners see what was dropped. The arguments
    // live on the stack: a listener must not keep the pointer.
    core::ItemDropOffEventArgs dropped{source.get()};
    core::GlobalEventManager::Get().GetEvent<core::ItemDropOffEvent>().Publish(&dropped);
    source->gameEffect = nullptr;
    PublishSlotChanged(i);
    return;
  }
  if (i == j) return;
  // The pointers trade places, not the contents, so IndexOf and SlotOf still find each item at its
  // new position. Dragging onto an empty slot is the same swap and works as a move.
  std::swap(source, slotItems_[static_cast<std::size_t>(j)]);
  PublishSlotChanged(j);
  PublishSlotChanged(i);
}

// An empty slot goes out with a null item, which is how listeners learn that it was cleared. The
// index is not checked here, so callers pass a valid one.
void InventoryController::PublishSlotChanged(int slotId) const {
  const Item& item = slotItems_[static_cast<std::size_t>(slotId)];
  core::ItemSlotChangedEventArgs args{IsEmpty(item) ? nullptr : &item->UIItemSlot, slotId};
  core::GlobalEventManager::Get().GetEvent<core::ItemSlotChangedEvent>().Publish(&args);
}

// Compares addresses, so an equal copy is not found, while an item whose effect was cleared still
// is; SlotOf differs in that.
int InventoryController::IndexOf(const core::InventoryItem& inventoryItem) const {
  const auto it = std::find_if(slotItems_.begin(), slotItems_.end(), [&](const Item& item) { return item.get() == &inventoryItem; });
  return it == slotItems_.end() ? -1 : static_cast<int>(it - slotItems_.begin());
}

int InventoryController::ScrollIndex(const core::InventoryItem& inventoryItem) {
  const player::ScrollsController* scrolls = player::ScrollsController::Get();
  return scrolls && inventoryItem.isScroll ? scrolls->GetScrollIndexByItemEffect(inventoryItem.gameEffect) : -1;
}

// Scroll texts come from the scrolls controller by index, not from the effect, so a scroll does
// not give itself away before it is identified. Without a controller the unidentified texts are
// used. The rare mark is set for other items only.
void InventoryController::FillUIItemSlotWithEffectDescription(core::InventoryItem& inventoryItem) const {
  if (!inventoryItem.gameEffect) return;
  if (inventoryItem.isScroll) {
    const player::ScrollsController* scrolls = player::ScrollsController::Get();
    const int index = ScrollIndex(inventoryItem);
    inventoryItem.UIItemSlot.Name = scrolls ? scrolls->GetScrollEffectName(index) : player::ScrollsController::kUnidentifiedName;
    inventoryItem.UIItemSlot.Description =
        scrolls ? scrolls->GetScrollEffectDescription(index) : player::ScrollsController::kUnidentifiedDescription;
    return;
  }
  ShowEffectTexts(inventoryItem);
  const heroes::AtlasController* atlas = heroes::AtlasController::Get();
  inventoryItem.UIItemSlot.isRare = atlas && atlas->IsItemRare(inventoryItem.gameEffect);
}

void InventoryController::ShowEffectTexts(core::InventoryItem& inventoryItem) {
  inventoryItem.UIItemSlot.Name = inventoryItem.gameEffect->effectName;
  inventoryItem.UIItemSlot.Description = inventoryItem.gameEffect->effectDescription;
}

// Identification applies to a kind, not to one item: two held scrolls with the same index both get
// the new texts.
void InventoryController::OnScrollIdentify(const int& index) {
  const player::ScrollsController* scrolls = player::ScrollsController::Get();
  if (!scrolls) return;
  for (const Item& item : slotItems_) {
    if (IsEmpty(item) || !item->isScroll || ScrollIndex(*item) != index) continue;
    item->UIItemSlot.Name = scrolls->GetScrollEffectName(index);
    item->UIItemSlot.Description = scrolls->GetScrollEffectDescription(index);
  }
}

// Takes the leftmost empty slot and replaces its object. With a full row the item is not taken and
// nothing is published, so a caller who must know asks IsInventoryFull first.
void InventoryController::AddItem(Item item) {
  if (IsEmpty(item)) return;
  const auto slot = std::find_if(slotItems_.begin(), slotItems_.end(), IsEmpty);
  if (slot == slotItems_.end()) return;
  // Done before the move, after which item is null, and before the publishing, which sends these
  // texts out.
  FillUIItemSlotWithEffectDescription(*item);
  *slot = std::move(item);
  PublishSlotChanged(static_cast<int>(slot - slotItems_.begin()));
}

bool InventoryController::IsInventoryFull() const { return std::none_of(slotItems_.begin(), slotItems_.end(), IsEmpty); }

void InventoryController::UseSlot(int slotID) {
  if (!canUseInventory_) return;
  engine::Log::Info("slot pressed " + std::to_string(slotID));
  if (slotID < 0 || slotID >= static_cast<int>(slotItems_.size())) return;
  engine::GameObject* hero = LocalHero();
  const auto* health = hero ? hero->GetComponent<player::PlayerHealth>() : nullptr;
  // A copy of the pointer, not a reference into the row: it keeps the item alive and the same even
  // if the slot is given another one during use.
  const Item item = slotItems_[static_cast<std::size_t>(slotID)];
  if (!health || health->isDead() || IsEmpty(item)) return;
  isSlotUsing_ = true;
  if (item->isScroll) {
    const int index = ScrollIndex(*item);
    // An unknown scroll is still used; only its identification is left out.
    if (index < 0) {
      engine::Log::Error("!!! can't find game effect " + item->gameEffect->name);
    } else {
      // No null test is needed: ScrollIndex gives -1 without a controller, so an index of 0 or
      // more means there is one.
      player::ScrollsController::Get()->RegisterIdentifyedScroll(index);
    }
  }
  if (item->itemType == core::InventoryItem::ItemType::potion) {
    const auto* buffs = hero->GetComponent<effects::CurrentBuffs>();
    // Tested before the potion is recorded or applied, so a refused one stays in its slot.
    // Reaching the limit is enough: with kMaxPotionsCount buffs running, the next potion is turned
    // down.
    if (buffs && buffs->GetPotionsBuffsCount() >= kMaxPotionsCount) {
      if (hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get()) hud->ShowHintPanel(hero, "tkTooMuchPotionBuffs", true);
      isSlotUsing_ = false;
      return;
    }
    RecordPotion(item->gameEffect);
  }
  if (item->itemType == core::InventoryItem::ItemType::book) {
    // The book is spent by the choice made on its panel; closing the panel keeps it.
    isSlotUsing_ = false;
    OfferBookChoice(slotID);
    return;
  }
  FinishUse(slotID);
}

void InventoryController::OfferBookChoice(int slotID) {
  hud::SkillLevelPanel* panel = hud::SkillLevelPanel::Get();
  if (!panel) {
    engine::Log::Error("InventoryController: no skill level panel in this scene; the book stays");
    return;
  }
  // The panel may call back after this component is gone, so the callbacks hold a Ref and test it
  // instead of capturing this.
  const engine::Ref<InventoryController> self(this);
  // The slot named at opening may hold another item by the time of the choice: the book is found
  // again, and a book gone meanwhile gives nothing.
  const Item book = slotItems_[static_cast<std::size_t>(slotID)];
  panel->SetInventorySlotID(slotID);
  // The book's own effect is the random skill; raising the level spends the book alone.
  panel->SetChoseActions(
      [self, book](int) {
        InventoryController* inventory = self.get();
        if (const int slot = inventory ? inventory->SlotOf(book) : -1; slot >= 0) inventory->FinishUse(slot);
      },
      [self, book](int) {
        InventoryController* inventory = self.get();
        if (const int slot = inventory ? inventory->SlotOf(book) : -1; slot >= 0) inventory->DeleteInventoryItem(slot);
      });
  panel->PrepareChosePanel();
  panel->Show();
}

// The emptiness test matters because a spent book's object can still sit in its slot with the
// effect cleared; the pointer alone would match and let the book be used twice.
int InventoryController::SlotOf(const Item& item) const {
  const auto it = std::find(slotItems_.begin(), slotItems_.end(), item);
  return IsEmpty(item) || it == slotItems_.end() ? -1 : static_cast<int>(it - slotItems_.begin());
}

// Repeats the range, hero and emptiness checks because a book's choice arrives long after UseSlot
// made its own.
void InventoryController::FinishUse(int slotID) {
  engine::GameObject* hero = LocalHero();
  if (slotID < 0 || slotID >= static_cast<int>(slotItems_.size()) || !hero) return;
  const Item item = slotItems_[static_cast<std::size_t>(slotID)];
  if (IsEmpty(item)) return;
  isSlotUsing_ = true;
  ApplySlotEffect(slotID);
  // Built after the effect has run, so it holds what the item has by then. Listeners receive it by
  // pointer before ShowUse reads it, hence the null test below.
  core::InventoryItemUseEventArgs used{item->gameEffect, item.get()};
  if (item->itemType == core::InventoryItem::ItemType::potion) {
    core::GlobalEventManager::Get().GetEvent<core::PotionApplyEvent>().Publish(&used);
  }
  core::GlobalEventManager::Get().GetEvent<core::GameEffectApplyEvent>().Publish(&used);
  if (used.gameEffect) ShowUse(*used.gameEffect, *hero);
  // Comes last because deleting clears the gameEffect that the events and ShowUse rely on.
  if (item->desctroyAfterUse) DeleteInventoryItem(slotID);
  // Releases the deletions waiting in DeleteWhenUnused.
  isSlotUsing_ = false;
}

void InventoryController::ShowUse(const effects::GameEffect& effect, engine::GameObject& hero) {
  if (!effect.applySound.empty()) engine::AudioManager::Get().Play(effect.applySound, &hero.transform());
  if (effect.applyFx.empty()) return;
  engine::GameObject* fx = core::PoolsManager::Inst(effect.applyFx, hero.transform().position(), hero.transform().rotation());
  if (!fx) return;
  // The effect appears where the hero stands but hangs under this object, not under the hero.
  fx->transform().SetParent(&transform());
  core::PoolsManager::Despawn(fx, kUseFxSeconds);
}

// The item travels as a std::any holding the shared pointer itself, so a receiver must cast to
// exactly that type, not to InventoryItem or a raw pointer. An index outside the row throws
// through at().
void InventoryController::ApplySlotEffect(int slotID) {
  engine::GameObject* hero = LocalHero();
  const Item item = slotItems_.at(static_cast<std::size_t>(slotID));
  // Usable items find their inventory item in the data.
  if (hero && !IsEmpty(item)) item->gameEffect->Apply(*hero, nullptr, nullptr, std::any(item));
}

// Only opens the window; gold and item change hands in OnApplySell once the player confirms. A
// price of 0 marks an item that cannot be sold, and a hero without the sell_item perk gets no
// window.
void InventoryController::SellItemOnSlot(int slotID) {
  if (slotID < 0 || slotID >= static_cast<int>(slotItems_.size())) return;
  const Item& item = slotItems_[static_cast<std::size_t>(slotID)];
  if (IsEmpty(item) || item->UIItemSlot.price == 0) return;
  engine::GameObject* hero = LocalHero();
  const auto* perks = hero ? hero->GetComponent<player::PlayerPerks>() : nullptr;
  ItemSellWindow* window = ItemSellWindow::Get();
  if (!perks || !perks->HavePerk(player::PerkType::sell_item) || !window) return;
  window->SetParams(item->UIItemSlot, slotID);
  window->Show();
  window->set_onApplySell([self = engine::Ref<InventoryController>(this)](int slot) {
    if (InventoryController* inventory = self.get()) inventory->OnApplySell(slot);
  });
}

// Perk, gold and item are looked up again, since any of them may have changed while the window was
// open.
void InventoryController::OnApplySell(int slotID) {
  engine::GameObject* hero = LocalHero();
  const auto* perks = hero ? hero->GetComponent<player::PlayerPerks>() : nullptr;
  auto* gold = hero ? hero->GetComponent<shop::GoldController>() : nullptr;
  const Item& item = slotItems_.at(static_cast<std::size_t>(slotID));
  if (!perks || !gold || IsEmpty(item)) return;
  // The perk's value is the share of the price paid out, and the cast drops the fraction: 0.5 of a
  // price of 25 is 12.5, which pays 12.
  const int amount = static_cast<int>(perks->GetPerkValue(player::PerkType::sell_item) * static_cast<float>(item->UIItemSlot.price));
  gold->SetGold(amount, amount);
  DeleteInventoryItem(slotID);
}

void InventoryController::DeleteInventoryItem(int slotId) {
  if (slotId < 0 || slotId >= static_cast<int>(slotItems_.size())) return;
  core::InventoryItem& item = *slotItems_[static_cast<std::size_t>(slotId)];
  // A usable item's work ends with its slot.
  engine::GameObject* hero = LocalHero();
  // Runs before gameEffect is cleared, so the usable item can still be matched to its effect.
  if (auto* usable = hero ? hero->GetComponent<ItemController>() : nullptr) usable->FinishItem(item);
  item.gameEffect = nullptr;
  PublishSlotChanged(slotId);
}

// An effect may ask for its own item's deletion while it is being applied. Doing so at once would
// clear gameEffect under FinishUse, so the request waits in a coroutine.
void InventoryController::DeleteInventoryItem(const core::InventoryItem& inventoryItem) {
  StartCoroutine(DeleteWhenUnused(&inventoryItem));
}

engine::Routine InventoryController::DeleteWhenUnused(const core::InventoryItem* inventoryItem) {
  co_await engine::WaitWhile{[this] { return isSlotUsing_; }};
  // Looked up after the wait, as the item may have been swapped to another slot meanwhile or have
  // left the row.
  const int index = IndexOf(*inventoryItem);
  if (index >= 0) DeleteInventoryItem(index);
}

// Last means furthest along the row, not added last: in {A, empty, B, empty} it is B, and still B
// after C has filled the second slot.
const core::InventoryItem* InventoryController::GetLastNotEmptySlot() const {
  const auto it = std::find_if(slotItems_.rbegin(), slotItems_.rend(), [](const Item& item) { return !IsEmpty(item); });
  return it == slotItems_.rend() ? nullptr : it->get();
}

void InventoryController::ShowLastItemEffectTexts() {
  const auto it = std::find_if(slotItems_.rbegin(), slotItems_.rend(), [](const Item& item) { return !IsEmpty(item); });
  if (it == slotItems_.rend() || !(*it)->gameEffect) return;
  // Writes the effect's own texts even for a scroll, bypassing the scrolls controller.
  ShowEffectTexts(**it);
  // Turns the reverse iterator into an index: with four slots and the last item at index 2, rend()
  // - it is 3, and 3 - 1 gives 2.
  PublishSlotChanged(static_cast<int>(slotItems_.rend() - it) - 1);
}

// The caller's item is const and serves only to find the slot by address; the row's own object is
// changed. Listeners get a separate icon event instead of a full slot change.
void InventoryController::UpdateInventoryItemIcon(const core::InventoryItem& inventoryItem, std::string sprite) {
  const int index = IndexOf(inventoryItem);
  if (index < 0) return;
  core::InventoryItem& item = *slotItems_[static_cast<std::size_t>(index)];
  item.UIItemSlot.Icon = std::move(sprite);
  core::ItemSlotChangedEventArgs args{&item.UIItemSlot, index};
  core::GlobalEventManager::Get().GetEvent<core::IremSlotIconChangeEvent>().Publish(&args);
}

// Hands over the whole row, empty slots included; LoadItems does the filtering.
void InventoryController::SaveCurItems() {
  engine::GameObject* hero = LocalHero();
  if (auto* kept = hero ? hero->GetComponent<PlayerInventoryController>() : nullptr) kept->SetItems(slotItems_);
}

// Gaps close on the way back, since AddItem takes the first free slot: {A, empty, B} loaded into
// an empty row lands in slots 0 and 1. The row is not cleared first, and the pointers are shared,
// so these are the saved objects themselves.
void InventoryController::LoadItems() {
  engine::GameObject* hero = LocalHero();
  const auto* kept = hero ? hero->GetComponent<PlayerInventoryController>() : nullptr;
  if (!kept) return;
  // A copy: adding may not change the list being walked.
  const PlayerInventoryController::Items saved = kept->GetItems();
  for (const Item& item : saved) {
    if (!IsEmpty(item)) AddItem(item);
  }
}

}  // namespace items
