#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct ItemSlotChangedEventArgs;
}
namespace engine {
class GameObject;
class WidgetTable;
}
namespace hud {
class HotKeyController;
}

namespace items {

class UIItemSlot;

// The run HUD's slot bar: one tile per in-run inventory slot with its hot key. Mirrors the
// inventory's slot changes, turns taps into uses and right clicks into sales, and labels each
// slot with its current key. A tile dragged onto another swaps their items; let go off the bar it
// throws its item away.
class InventorySlotsController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // Listens from creation, so the inventory's refill after a scene load reaches it.
  void Awake() override;
  void OnDestroy() override;
  // A slot's key uses the item there, like a tap, while no HUD window or game menu is open.
  void Update() override;

  bool IsSelectingMode() const { return isSelectMode_; }
  bool isGameMenuActive() const { return isGameMenuActive_; }
  // Leaves the gamepad selection mode, one open window fewer on the HUD.
  void CloseInventory();
  void DisableSelecting();
  void SelectSlot(int slot);
  // "InventorySlot1" to "InventorySlot6" label slots 0 to 5; other actions are not the bar's.
  void ChangeSlotHotkey(const std::string& action, const std::string& hotkeyText);

  int slotCount() const { return static_cast<int>(itemSlots_.size()); }
  UIItemSlot* itemSlot(int slot) const;
  hud::HotKeyController* hotKey(int slot) const;

 private:
  void OnSlotChanged(core::ItemSlotChangedEventArgs* args);
  void OnIconChanged(core::ItemSlotChangedEventArgs* args);
  void OnShopActive(const bool& active);
  void OnGameMenuActive(const bool& active);
  void OnSellWindow(const bool& open);
  void Click(int slot, int action);
  void Swap(int source, int dist);
  int IndexOf(const UIItemSlot& widget) const;

  std::vector<engine::Ref<UIItemSlot>> itemSlots_;
  std::vector<engine::Ref<hud::HotKeyController>> hotKeys_;
  // The key action of each slot, "InventorySlot1" onwards.
  std::vector<std::string> slotActions_;
  std::vector<engine::Ref<engine::GameObject>> jostikHightLight_;
  engine::Ref<engine::GameObject> slots_;
  engine::Ref<engine::GameObject> gamepadTooltip_;
  bool isSelectMode_ = false;
  int selectedSlot_ = 0;
  bool isGameMenuActive_ = false;
  std::uint64_t rebindListener_ = 0;
  core::Subscriptions subs_;
};

}  // namespace items
