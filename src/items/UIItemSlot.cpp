/*
 * Shows an item's icon on a tile and turns pointer events into signals. A drag moves only the
 * icon, and its state lives on the tile it started from. The tile dropped on marks that source as
 * taken, which decides whether the source later reports being let go.
 */
#include "src/items/UIItemSlot.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/ItemInfo.h"

namespace items {

void UIItemSlot::BindWidgets(engine::WidgetTable& t) { t.Widget("Icon", &UIItemSlot::icon_); }

void UIItemSlot::Awake() { Unassign(); }

void UIItemSlot::Assign(const core::ItemInfo& info) {
  isAssigned_ = true;
  if (engine::Image* image = icon_.get()) {
    image->set_sprite(info.Icon);
    image->gameObject().SetActive(true);
  }
}

void UIItemSlot::Unassign() {
  isAssigned_ = false;
  // Ends a running drag first, so the next item does not start with a displaced icon that ignores
  // the pointer.
  EndDrag();
  if (engine::Image* image = icon_.get()) image->gameObject().SetActive(false);
}

void UIItemSlot::OnPointerClick(engine::PointerEventData& data) {
  if (!isAssigned_) return;
  if (data.button == 0) onClick_.Emit();
  if (data.button == 1) onRightClick_.Emit();
}

void UIItemSlot::OnBeginDrag(engine::PointerEventData&) {
  if (!isAssigned_ || !icon_) return;
  isDragged_ = true;
  isTaken_ = false;
  // Remembered so that EndDrag can put the icon back wherever the drag ends.
  if (auto* iconRect = dynamic_cast<engine::RectTransform*>(&icon_->transform())) iconHome_ = iconRect->anchoredPosition();
  // The icon under the pointer must not hide the tile it is dropped on.
  icon_->set_raycastTarget(false);
}

void UIItemSlot::OnDrag(engine::PointerEventData& data) {
  if (!isDragged_) return;
  auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
  auto* iconRect = dynamic_cast<engine::RectTransform*>(&icon_->transform());
  if (!rect || !iconRect) return;
  if (const auto local = rect->ScreenPointToLocalPoint(data.position)) iconRect->set_anchoredPosition(*local);
}

void UIItemSlot::OnDrop(engine::PointerEventData& data) {
  UIItemSlot* source = data.pointerDrag ? data.pointerDrag->GetComponent<UIItemSlot>() : nullptr;
  // Ignores objects that are not tiles, a drop on the tile itself, and a source whose drag has
  // already ended.
  if (!source || source == this || !source->isDragged_) return;
  source->isTaken_ = true;
  onDropped_.Emit(*source);
}

void UIItemSlot::OnEndDrag(engine::PointerEventData& data) {
  if (!isDragged_) return;
  // Copied because EndDrag clears isTaken_. If a drop handler unassigned this tile, isDragged_ is
  // already false and nothing is reported.
  const bool taken = isTaken_;
  EndDrag();
  if (!taken) onLetGo_.Emit(data.position);
}

void UIItemSlot::EndDrag() {
  if (!isDragged_) return;
  isDragged_ = false;
  isTaken_ = false;
  if (engine::Image* image = icon_.get()) {
    image->set_raycastTarget(true);
    if (auto* iconRect = dynamic_cast<engine::RectTransform*>(&image->transform())) iconRect->set_anchoredPosition(iconHome_);
  }
}

}  // namespace items
