/*
 * Shows one objective line whose done state switches two icons and the text colour together.
 */
#include "src/hud/ProgressItem.h"

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"

namespace hud {
namespace {
const engine::Color kUndoneColor{0.9f, 0.93f, 0.96f, 1.0f};
const engine::Color kDoneColor{0.56f, 0.82f, 0.31f, 1.0f};
}  // namespace

void ProgressItem::BindWidgets(engine::WidgetTable& t) {
  t.Widget("undoneImage", &ProgressItem::undoneImage_);
  t.Widget("doneImage", &ProgressItem::doneImage_);
  t.Widget("description", &ProgressItem::description_);
}

void ProgressItem::SetDescription(const std::string& text) { description_->set_text(text); }

const std::string& ProgressItem::description() const { return description_->text(); }

void ProgressItem::SetFinished(bool finished) {
  // The flag is kept beside the widgets so that IsFinished() need not read them. The two images
  // get opposite states, so calling this again with the same value changes nothing.
  isFinished_ = finished;
  undoneImage_->SetActive(!finished);
  doneImage_->SetActive(finished);
  description_->set_color(finished ? kDoneColor : kUndoneColor);
}

}  // namespace hud
