#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Image;
class Text;
class WidgetTable;
}  // namespace engine
namespace ui {
class WindowUIAnimation;
}

namespace items {

class ItemSlot;

// The confirmation before selling an owned item for gold, opened by the item information's sell
// button. Holds one item between the open and the end of its sale or the cancel; from the sell
// click on it takes no input, so an item cannot be sold twice.
class SellItemPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  void OnSellButtonClick(ItemSlot* const& slot);
  void OnSellClick();
  void OnCloseClick();

  bool isShown() const;
  int gold() const { return gold_; }

 private:
  engine::Routine FinishSale();

  int itemId_ = -1;
  int gold_ = 0;
  engine::Ref<ui::WindowUIAnimation> windowAnimation_;
  engine::Ref<engine::Image> itemBg_;
  engine::Ref<engine::Image> itemIcon_;
  engine::Ref<engine::Text> goldCountText_;
  core::Subscriptions subs_;
};

}  // namespace items
