#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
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
// right click while it holds an item. Its icon can be dragged: dropped on another tile that tile
// reports it, dropped anywhere else this tile reports where.
class UIItemSlot final : public engine::Component,
                         public engine::IPointerClickHandler,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler,
                         public engine::IDropHandler {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  void Assign(const core::ItemInfo& info);
  void Unassign();
  bool isAssigned() const { return isAssigned_; }

  engine::Signal<>& onClick() { return onClick_; }
  engine::Signal<>& onRightClick() { return onRightClick_; }
  // On the tile dropped on, with the dragged tile.
  engine::Signal<UIItemSlot&>& onDropped() { return onDropped_; }
  // On the dragged tile when no tile took it, with the screen point it was let go at.
  engine::Signal<engine::Vector2>& onLetGo() { return onLetGo_; }

  void OnPointerClick(engine::PointerEventData& data) override;
  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;
  void OnDrop(engine::PointerEventData& data) override;

  engine::Image* icon() const { return icon_.get(); }

 private:
  void EndDrag();

  bool isAssigned_ = false;
  bool isDragged_ = false;
  bool isTaken_ = false;
  engine::Vector2 iconHome_{0, 0};
  engine::Signal<> onClick_;
  engine::Signal<> onRightClick_;
  engine::Signal<UIItemSlot&> onDropped_;
  engine::Signal<engine::Vector2> onLetGo_;
  engine::Ref<engine::Image> icon_;
};

}  // namespace items
