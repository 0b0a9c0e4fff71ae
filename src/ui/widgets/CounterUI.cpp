/*
 * Binds a number badge's two widgets and writes its state to them: alpha 1 or 0 on the group, the
 * decimal value in the text. Either write is skipped when its reference is empty.
 */
#include "src/ui/widgets/CounterUI.h"

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"

namespace ui {

void CounterUI::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &CounterUI::canvasGroup_);
  t.Widget("Text", &CounterUI::text_);
}

void CounterUI::UpdateCounter(bool visible, int value) {
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->set_alpha(visible ? 1.0f : 0.0f);
  if (engine::Text* text = text_.get()) text->set_text(std::to_string(value));
}

}  // namespace ui
