/*
 * Binds a slot row's widgets and switches them from one call, so that the name text and the free
 * label are never both active.
 */
#include "src/social/GroupSlotView.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"

namespace social {

void GroupSlotView::BindWidgets(engine::WidgetTable& t) {
  t.Widget("playerName", &GroupSlotView::nameText_);
  t.Widget("freeLabel", &GroupSlotView::freeLabel_);
  t.Widget("waitMark", &GroupSlotView::waitMark_);
}

void GroupSlotView::Show(const std::string& playerName, bool waiting) {
  nameText_->set_text(playerName);
  nameText_->gameObject().SetActive(!playerName.empty());
  freeLabel_->SetActive(playerName.empty());
  // The mark follows its own flag, whatever the name is.
  waitMark_->SetActive(waiting);
}

}  // namespace social
