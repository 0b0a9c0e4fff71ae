#include "src/items/UIItemSlot.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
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
  if (engine::Image* image = icon_.get()) image->gameObject().SetActive(false);
}

void UIItemSlot::OnPointerClick(engine::PointerEventData& data) {
  if (!isAssigned_) return;
  if (data.button == 0) onClick_.Emit();
  if (data.button == 1) onRightClick_.Emit();
}

}  // namespace items
