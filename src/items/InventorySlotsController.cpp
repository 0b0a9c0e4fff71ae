/*
 * Awake builds parallel lists from the children of slots_, and a position in those lists is the
 * slot number carried by the events. Taps, drags and key presses go out as click and swap events
 * without touching the tiles. A tile changes its item only when ItemSlotChangedEvent or
 * IremSlotIconChangeEvent comes in. The game menu flag and the HUD's open window count hold back
 * the keys, not the pointer callbacks.
 */
#include "src/items/InventorySlotsController.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/input/InputActions.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/ItemInfo.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/objects/TraderEvents.h"
#include "src/hud/HUDManager.h"
#include "src/hud/HotKeyController.h"
#include "src/items/InventoryEvents.h"
#include "src/items/UIItemSlot.h"
#include "src/settings/options/ZiviRedirExtension.h"
#include "src/ui/GameMenuActiveEvent.h"

namespace items {
namespace {

constexpr std::string_view kSlotAction = "InventorySlot";

void SetActive(engine::GameObject* go, bool active) {
  if (go) go->SetActive(active);
}

}  // namespace

void InventorySlotsController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Slots", &InventorySlotsController::slots_);
  t.Widget("GamepadTooltip", &InventorySlotsController::gamepadTooltip_);
}

void InventorySlotsController::Awake() {
  if (engine::GameObject* slots = slots_.get()) {
    for (int i = 0; i < slots->transform().childCount(); ++i) {
      engine::Transform& slot = slots->transform().GetChild(i);
      UIItemSlot* widget = slot.gameObject().GetComponent<UIItemSlot>();
      // Children without the widget are skipped, so slots count tiles and not children: if child 0
      // is plain decoration, the tile at child 1 becomes slot 0 with the action InventorySlot1.
      if (!widget) continue;
      // Taken before emplace_back, so it equals the new entry's position; the callbacks below
      // capture it by value and rely on the lists never being reordered.
      const int index = static_cast<int>(itemSlots_.size());
      itemSlots_.emplace_back(widget);
      slotActions_.push_back(std::string(kSlotAction) + std::to_string(index + 1));
      widget->onClick().Subscribe([this, index] { Click(index, 0); });
      widget->onRightClick().Subscribe([this, index] { Click(index, 1); });
      // A source tile that is not on this bar gives -1 from IndexOf, and Swap then drops the
      // request.
      widget->onDropped().Subscribe([this, index](UIItemSlot& source) { Swap(IndexOf(source), index); });
      widget->onLetGo().Subscribe([this, index](engine::Vector2 point) {
        auto* bar = slots_ ? dynamic_cast<engine::RectTransform*>(&slots_->transform()) : nullptr;
        // A point inside the bar publishes nothing here; landing on another tile is handled by
        // that tile's onDropped.
        if (!bar || !bar->ContainsScreenPoint(point)) Swap(index, core::InventorySlotsSwapEventArgs::kOffTheBar);
      });
      engine::Transform* key = slot.Find("HotKey");
      // A missing label or highlight is stored as null rather than skipped, which keeps hotKeys_
      // and jostikHightLight_ in step with itemSlots_.
      hotKeys_.emplace_back(key ? key->gameObject().GetComponent<hud::HotKeyController>() : nullptr);
      engine::Transform* highlight = slot.Find("Highlight");
      jostikHightLight_.emplace_back(highlight ? &highlight->gameObject() : nullptr);
      SetActive(jostikHightLight_.back().get(), false);
    }
  }
  SetActive(gamepadTooltip_.get(), false);
  subs_.Add<core::ItemSlotChangedEvent>(this, &InventorySlotsController::OnSlotChanged);
  subs_.Add<core::IremSlotIconChangeEvent>(this, &InventorySlotsController::OnIconChanged);
  subs_.Add<core::ShopActiveEvent>(this, &InventorySlotsController::OnShopActive);
  subs_.Add<core::GameMenuActiveEvent>(this, &InventorySlotsController::OnGameMenuActive);
  subs_.Add<core::SellItemWindowChangeStateEvent>(this, &InventorySlotsController::OnSellWindow);
  rebindListener_ = settings::ZiviRedirExtension::Subscribe(
      [this](const std::string& action, const std::string& key) { ChangeSlotHotkey(action, key); });
  // The bindings were told before this bar existed: it reads them itself.
  const engine::InputActions& input = engine::InputActions::Get();
  for (const std::string& action : slotActions_) {
    if (input.HasAction(action)) ChangeSlotHotkey(action, settings::ZiviRedirExtension::GetHotKeyName(input.GetPrimaryKey(action)));
  }
}

void InventorySlotsController::Update() {
  if (isGameMenuActive_) return;
  if (const hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get(); hud && hud->windowsOpenCount() > 0) return;
  const engine::InputActions& input = engine::InputActions::Get();
  for (int i = 0; i < slotCount(); ++i) {
    const UIItemSlot* widget = itemSlot(i);
    // A key on an empty tile publishes nothing. Action 0 is use, so a key never sells.
    if (widget && widget->isAssigned() && input.GetActionDown(slotActions_[static_cast<std::size_t>(i)])) Click(i, 0);
  }
}

void InventorySlotsController::OnDestroy() {
  // The registered lambda captures this, so it has to be removed before the component goes away;
  // id 0 stands for no registration.
  if (rebindListener_ != 0) settings::ZiviRedirExtension::Unsubscribe(rebindListener_);
  rebindListener_ = 0;
}

UIItemSlot* InventorySlotsController::itemSlot(int slot) const {
  return slot >= 0 && slot < slotCount() ? itemSlots_[static_cast<std::size_t>(slot)].get() : nullptr;
}

hud::HotKeyController* InventorySlotsController::hotKey(int slot) const {
  return slot >= 0 && slot < static_cast<int>(hotKeys_.size()) ? hotKeys_[static_cast<std::size_t>(slot)].get() : nullptr;
}

// The action number is cast unchecked, so it must match ActionOnSlot: 0 is use, 1 is sell. The
// arguments live on the stack, so a handler must not keep the pointer after Publish returns.
void InventorySlotsController::Click(int slot, int action) {
  core::ItemSlotClickEventArgs args(slot, static_cast<core::ItemSlotClickEventArgs::ActionOnSlot>(action));
  core::GlobalEventManager::Get().GetEvent<core::ItemSlotClickEvent>().Publish(&args);
}

void InventorySlotsController::Swap(int source, int dist) {
  // Only the source is checked, because a dist of -1 is valid and means off the bar.
  if (source < 0) return;
  core::InventorySlotsSwapEventArgs args{source, dist};
  core::GlobalEventManager::Get().GetEvent<core::InventorySlotsSwapEvent>().Publish(&args);
}

int InventorySlotsController::IndexOf(const UIItemSlot& widget) const {
  for (int i = 0; i < slotCount(); ++i) {
    if (itemSlot(i) == &widget) return i;
  }
  return -1;
}

void InventorySlotsController::OnSlotChanged(core::ItemSlotChangedEventArgs* args) {
  UIItemSlot* widget = itemSlot(args->slotId);
  if (!widget) return;
  if (args->itemInfo) {
    widget->Assign(*args->itemInfo);
    // Runs the selection again after a fill, so the highlight still sits on the selected slot
    // alone.
    if (isSelectMode_) SelectSlot(selectedSlot_);
  } else {
    widget->Unassign();
  }
}

void InventorySlotsController::OnIconChanged(core::ItemSlotChangedEventArgs* args) {
  UIItemSlot* widget = itemSlot(args->slotId);
  // Unlike in OnSlotChanged, a null itemInfo does not empty the tile here; it is ignored.
  if (widget && args->itemInfo) widget->Assign(*args->itemInfo);
}

void InventorySlotsController::ChangeSlotHotkey(const std::string& action, const std::string& hotkeyText) {
  if (!action.starts_with(kSlotAction)) return;
  const std::string number = action.substr(kSlotAction.size());
  // Exactly one digit from 1 to 6 passes. InventorySlot3 leaves "3" and labels slot 2, while
  // InventorySlot10 leaves two characters and is ignored. The upper digit must follow
  // InventoryController::kSlotCount if that changes.
  if (number.size() != 1 || number[0] < '1' || number[0] > '6') return;
  if (hud::HotKeyController* label = hotKey(number[0] - '1')) label->SetHotKey(hotkeyText);
}

// Clears the mode and its visuals but leaves the HUD's window count alone; lowering that is left
// to CloseInventory.
void InventorySlotsController::DisableSelecting() {
  isSelectMode_ = false;
  core::GlobalEventManager::Get().GetEvent<core::InventoryEvent>().Publish(false);
  SetActive(gamepadTooltip_.get(), false);
  for (const auto& highlight : jostikHightLight_) SetActive(highlight.get(), false);
}

void InventorySlotsController::CloseInventory() {
  // Must be tested before DisableSelecting clears the flag. It makes a second call do nothing, so
  // the HUD's window count is not lowered twice for one selection.
  if (!isSelectMode_) return;
  DisableSelecting();
  if (hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get()) hud->RemoveOpenWindow();
}

void InventorySlotsController::SelectSlot(int slot) {
  // An index outside the bar falls back to slot 0, so -1 or 9 on a bar of six selects the first
  // tile.
  selectedSlot_ = slot >= 0 && slot < slotCount() ? slot : 0;
  for (int i = 0; i < static_cast<int>(jostikHightLight_.size()); ++i) {
    SetActive(jostikHightLight_[static_cast<std::size_t>(i)].get(), i == selectedSlot_);
  }
}

void InventorySlotsController::OnShopActive(const bool& active) {
  if (active) CloseInventory();
}

void InventorySlotsController::OnGameMenuActive(const bool& active) { isGameMenuActive_ = active; }

void InventorySlotsController::OnSellWindow(const bool& open) {
  if (open) DisableSelecting();
}

}  // namespace items
