#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace items {

struct ItemData;

// One owned item offered for feeding into the upgraded one; a tap selects or deselects it.
class ItemBreakdownSlot final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Set(ItemData& itemData);
  void OnSelectSlotButtonClick();
  ItemData* itemData() const { return itemData_; }
  bool isSelected() const { return isSelected_; }

 private:
  ItemData* itemData_ = nullptr;  // owned by the store, which outlives the list's tiles
  bool isSelected_ = false;
  engine::Ref<engine::Image> bg_;
  engine::Ref<engine::Image> icon_;
  engine::Ref<engine::Text> levelText_;
  engine::Ref<engine::GameObject> selectSlotPanel_;
  engine::Ref<engine::GameObject> tutorialTip_;
};

}  // namespace items
