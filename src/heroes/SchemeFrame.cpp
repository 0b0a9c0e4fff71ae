/*
 * Shows or hides a cell's frame by setting the same alpha on two canvas groups, while the objects
 * themselves stay active.
 */
#include "src/heroes/SchemeFrame.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"

namespace heroes {

void SchemeFrame::BindWidgets(engine::WidgetTable& t) {
  t.Widget("FrameBg", &SchemeFrame::frameBg_);
  t.Widget("", &SchemeFrame::canvasGroup_);
}

void SchemeFrame::Show() { SetAlpha(1); }
void SchemeFrame::Hide() { SetAlpha(0); }

// Reads the component's own group alone, which SetAlpha keeps in step with the backing.
bool SchemeFrame::shown() const { return canvasGroup_ && canvasGroup_->alpha() > 0; }

void SchemeFrame::SetAlpha(float alpha) {
  if (engine::CanvasGroup* bg = frameBg_.get()) bg->set_alpha(alpha);
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->set_alpha(alpha);
}

}  // namespace heroes
