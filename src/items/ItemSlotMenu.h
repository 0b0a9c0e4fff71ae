#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace items {

class ItemSlot;

// A small menu over an unequipped tile: its level, progress and an equip action. Scene controls
// call its operations; an equipped tile, or none, hides it.
class ItemSlotMenu final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  void OnSlotClick(ItemSlot* slot);
  void OnItemMenuUpdate(ItemSlot* slot);
  void OnItemsCountChange();
  void OnEquip();
  void OpenItemInfo() { Hide(); }
  void OnScrollingInventory() { Hide(); }
  void UpdateMenu();
  void Show();
  void Hide();

 private:
  engine::Routine UpdateNextFrame();

  engine::Ref<ItemSlot> itemSlot_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::GameObject> infoButton_;
  engine::Ref<engine::GameObject> upgradeButton_;
  engine::Ref<engine::Image> icon_;
  engine::Ref<engine::Image> itemTypeIcon_;
  engine::Ref<engine::Image> progressBar_;
  engine::Ref<engine::Image> fullProgressBar_;
  engine::Ref<engine::Text> progress_;
  engine::Ref<engine::GameObject> levelUpArrow_;
  engine::Ref<engine::Text> level_;
};

}  // namespace items
