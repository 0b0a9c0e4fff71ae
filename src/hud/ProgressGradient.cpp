/*
 * Moves a highlight along a line by rewriting its anchored x and passing the current y back in.
 */
#include "src/hud/ProgressGradient.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTable.h"

namespace hud {

void ProgressGradient::BindWidgets(engine::WidgetTable& t) { t.Widget("", &ProgressGradient::rectTransform_); }

void ProgressGradient::SetPosition(float x) {
  rectTransform_->set_anchoredPosition({x, rectTransform_->anchoredPosition().y});
}

}  // namespace hud
