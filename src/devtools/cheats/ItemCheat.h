#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace core {
class Item;
}
namespace engine {
class Image;
class Text;
class WidgetTable;
}  // namespace engine
namespace ui {
class SButton;
}

namespace devtools {

// One button of the item page's grid: a press adds one copy of its item.
class ItemCheat final : public engine::Component {
 public:
  static constexpr const char* kLayout = "CheatItemButton";

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  // Icon, quality background and the item's world plus one.
  void SetItem(const core::Item& item);
  void OnClick();

  int itemID() const { return itemID_; }
  ui::SButton* button() const { return button_.get(); }

 private:
  engine::Ref<engine::Image> icon_;
  engine::Ref<engine::Image> bg_;
  engine::Ref<ui::SButton> button_;
  engine::Ref<engine::Text> mapText_;
  int itemID_ = 0;
  std::uint64_t subscription_ = 0;
};

}  // namespace devtools
