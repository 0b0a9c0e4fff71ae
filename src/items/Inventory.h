#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace core {
class Item;
}
namespace engine {
class CanvasGroup;
class Transform;
class WidgetTable;
}  // namespace engine

namespace items {

class ItemSlot;
struct AddItemEventArgs;
struct OnRingSlotChoseArgs;

// The hero window's list of every owned item as tiles, in store order. Rebuilt whenever the
// owned items change; a single tile comes with an added item and goes with a sold one. Tiles of
// equipped items are handed to the equipment places as they are made.
class Inventory final : public engine::Component {
 public:
  // The tile layouts: the tutorial's stands first while the tutorial is not passed.
  static constexpr const char* kItemSlot = "ItemSlot";
  static constexpr const char* kItemSlotTutor = "InventoryItemSlotTutor";

  static void BindWidgets(engine::WidgetTable& t);
  static Inventory* Get();
  // The list's first child and its next three, as the panel started; the menu tutorial brings them
  // forward.
  static const engine::Ref<engine::Transform>& nextSlot();
  static const std::vector<engine::Ref<engine::Transform>>& emptySlots();

  // For a list built in code; a layout binds its own "Scroll/content".
  void set_content(engine::Transform* content) { content_ = content; }

  void Awake() override;
  void Start() override;

  void LoadItems();
  ItemSlot* InstantiateSlot(const core::Item& item, int level, int equipedSlot, int id, bool isLoadItems);
  const std::vector<engine::Ref<ItemSlot>>& itemSlots() const { return itemSlots_; }

  // The first tile; nullptr when the list is empty.
  engine::Transform* GetFirstItemTransform() const;
  // The sibling index of the last tile; -1 when the list is empty.
  int GetLastItemSibling() const;

 private:
  void OnAddItem(const AddItemEventArgs& args);
  void OnDeleteItem(int id);
  void Rebuild();
  void OnCharacterPanelClose();
  void OnChooseRingSlot(ItemSlot* slot);
  void OnRingSlotChose(const OnRingSlotChoseArgs& args);
  void OnCancelChoose();
  void ShowList(bool shown);
  void DestroyTiles();
  engine::Routine LoadNextFrame();
  engine::Routine ChangedNextFrame();

  engine::Ref<engine::Transform> content_;
  engine::Ref<engine::CanvasGroup> titleCanvasGroup_;
  engine::Ref<engine::CanvasGroup> contentCanvasGroup_;
  std::vector<engine::Ref<ItemSlot>> itemSlots_;
  engine::Coroutine loading_;
  core::Subscriptions subs_;
};

}  // namespace items
