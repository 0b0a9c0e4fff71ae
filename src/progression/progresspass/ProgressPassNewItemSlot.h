#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace core {
class Item;
}
namespace engine {
class Image;
class WidgetTable;
}  // namespace engine

namespace progression {

// One item a new world brings, under the world's track slot. The template names the item: the
// slot's object is named after the item's name term.
class ProgressPassNewItemSlot final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // Finds the named item and shows it; an unknown name shows nothing, logged.
  void Awake() override;
  void OnInfoClick();

  const core::Item* item() const { return item_; }

 private:
  engine::Ref<engine::Image> itemImage_;
  engine::Ref<engine::Image> itemBg_;
  const core::Item* item_ = nullptr;  // the items table's
};

}  // namespace progression
