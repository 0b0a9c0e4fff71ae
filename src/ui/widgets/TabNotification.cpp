/*
 * The badge is shown and hidden by alpha alone, so its text can be set while it is hidden; calls
 * need both widgets to be bound first.
 */
#include "src/ui/widgets/TabNotification.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"

namespace ui {

void TabNotification::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &TabNotification::canvasGroup_);
  t.Widget("Text", &TabNotification::notificationText_);
}

void TabNotification::SetText(const std::string& text) { notificationText_->set_text(text); }

void TabNotification::Show() { canvasGroup_->set_alpha(1); }

void TabNotification::Hide() { canvasGroup_->set_alpha(0); }

}  // namespace ui
