#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct InventoryItem;
struct InventorySlotsSwapEventArgs;
struct ItemSlotClickEventArgs;
}  // namespace core
namespace effects {
class GameEffect;
}

namespace items {

// The game scene's in-run inventory row of the local player: items go into the first empty slot,
// a tap uses one on the local hero, the selling perk sells one for in-run gold, a drag moves one
// to another slot or throws it away. Nothing of it
// crosses the realtime service; between levels the row is kept on the hero.
class InventoryController final : public engine::Component {
 public:
  using Item = std::shared_ptr<core::InventoryItem>;
  static constexpr int kSlotCount = 6;
  static constexpr int kMaxPotionsCount = 8;
  static constexpr float kUseFxSeconds = 3.0f;

  static InventoryController* Get();

  void Awake() override;

  // Nothing when every slot is taken; callers that grant items test IsInventoryFull first.
  void AddItem(Item item);
  bool IsInventoryFull() const;
  void UseSlot(int slotID);
  void SellItemOnSlot(int slotID);
  // The sale's confirmation: the perk's share of the price, truncated, as a coin pickup.
  void OnApplySell(int slotID);
  void ApplySlotEffect(int slotID);
  // Empties the slot at once.
  void DeleteInventoryItem(int slotId);
  // Empties the slot holding the item once no use is in progress (the item's own use may call it).
  void DeleteInventoryItem(const core::InventoryItem& inventoryItem);
  // The item of the last non-empty slot, or none.
  const core::InventoryItem* GetLastNotEmptySlot() const;
  // The last non-empty slot shows its effect's name and description (a scroll known from the start).
  void ShowLastItemEffectTexts();
  const std::vector<Item>& GetSlotItems() const { return slotItems_; }
  void UpdateInventoryItemIcon(const core::InventoryItem& inventoryItem, std::string sprite);
  // A scroll's texts are the run's scroll set's, hidden until it is identified; any other item's
  // are its effect's.
  void FillUIItemSlotWithEffectDescription(core::InventoryItem& inventoryItem) const;
  // The row to and from the local hero's kept list: before the party leaves a level, and when a
  // new game scene takes the hero.
  void SaveCurItems();
  void LoadItems();

  bool canUseInventory() const { return canUseInventory_; }
  // The sell window clears it while it is open.
  void set_canUseInventory(bool canUse) { canUseInventory_ = canUse; }
  bool isSlotUsing() const { return isSlotUsing_; }

 private:
  // The used effect's sound at the hero and its visual effect on the row for kUseFxSeconds.
  void ShowUse(const effects::GameEffect& effect, engine::GameObject& hero);
  // A book opens the skill level panel: raise the main skill's level, or learn a random skill.
  void OfferBookChoice(int slotID);
  // The item's effect on the hero, announced, then the item gone when it goes after use.
  void FinishUse(int slotID);
  // The slot holding that very item, or -1.
  int SlotOf(const Item& item) const;
  void OnItemSlotClick(core::ItemSlotClickEventArgs* args);
  // Off the bar the item is gone (ItemDropOffEvent first); onto a slot the two slots trade items.
  void OnInventorySlotsSwap(core::InventorySlotsSwapEventArgs* args);
  // Every scroll of that kind in the row takes its revealed texts.
  void OnScrollIdentify(const int& index);
  // The run's scroll index of a scroll item; -1 for none.
  static int ScrollIndex(const core::InventoryItem& inventoryItem);
  static void ShowEffectTexts(core::InventoryItem& inventoryItem);
  void PublishSlotChanged(int slotId) const;
  int IndexOf(const core::InventoryItem& inventoryItem) const;
  engine::Routine DeleteWhenUnused(const core::InventoryItem* inventoryItem);

  std::vector<Item> slotItems_;
  bool isSlotUsing_ = false;
  bool canUseInventory_ = true;
  core::Subscriptions subs_;
};

}  // namespace items
