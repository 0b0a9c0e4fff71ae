#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/EventHandlers.h"

namespace core {
struct ItemInfo;
}
namespace engine {
class Image;
class WidgetTable;
}

namespace items {

// One item tile of the HUD's slot bar: shows an item's icon and reports a tap (left click) and a
// right click while it holds an item.
class UIItemSlot final : public engine::Component, public engine::IPointerClickHandler {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  void Assign(const core::ItemInfo& info);
  void Unassign();
  bool isAssigned() const { return isAssigned_; }

  engine::Signal<>& onClick() { return onClick_; }
  engine::Signal<>& onRightClick() { return onRightClick_; }

  void OnPointerClick(engine::PointerEventData& data) override;

  engine::Image* icon() const { return icon_.get(); }

 private:
  bool isAssigned_ = false;
  engine::Signal<> onClick_;
  engine::Signal<> onRightClick_;
  engine::Ref<engine::Image> icon_;
};

}  // namespace items
