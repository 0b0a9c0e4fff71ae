#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace core {
class Item;
}
namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Transform;
class WidgetTable;
}  // namespace engine

namespace items {

class ItemSlot;

// What the hero window shows of one owned item: its icon, level and new mark. The tile's
// ItemSlot, on the same object, is what the item menus and events pass around; this holds the
// owned item behind it and moves the tile between the list and the equipment places.
class InventoryTile final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  // The tile of a slot the inventory made; none for any other slot.
  static InventoryTile* Of(const ItemSlot* slot);

  void Awake() override;

  void SetItem(const core::Item& item, int level, int id);
  const core::Item* item() const { return item_; }
  int itemLevel() const { return level_; }
  int id() const { return id_; }
  ItemSlot* slot() const { return slot_; }
  // Shows the new mark while the owned-items store marks the item new.
  void UpdateNewItems();

  // Whether the tile takes pointer input.
  void SetActive(bool active);
  bool active() const;
  // Into an equipment place (its slot object), back to the list, to the ring choice's waiting
  // place and back to where it was.
  void PlayEquipAnimation(engine::Transform& place);
  void PlayRemoveAnimation();
  void PlayChooseSlotAnimation(engine::Transform& waitingPlace);
  void PlayCancelChooseAnimation(engine::Transform& parent, int siblingIndex);

 private:
  void OnClick();
  void MoveTo(engine::Transform& parent, int siblingIndex);

  engine::Ref<engine::CanvasGroup> group_;
  engine::Ref<engine::Image> frame_;
  engine::Ref<engine::Image> icon_;
  engine::Ref<engine::Text> lvl_;
  engine::Ref<engine::GameObject> newMark_;
  engine::Ref<engine::Transform> list_;  // the list the tile was made in
  ItemSlot* slot_ = nullptr;
  const core::Item* item_ = nullptr;
  int level_ = 0;
  int id_ = -1;
};

}  // namespace items
