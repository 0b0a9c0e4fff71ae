#include "src/heroes/SchemeTabSelect.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"

namespace heroes {
namespace {
const engine::Color kSelectedName{1.0f, 0.83f, 0.42f, 1.0f};
}  // namespace

void SchemeTabSelect::BindWidgets(engine::WidgetTable& t) {
  t.Widget("selectionBg", &SchemeTabSelect::selectionBg_);
  t.Widget("Name", &SchemeTabSelect::tabName_);
}

void SchemeTabSelect::Awake() { defaultColor_ = tabName_->color(); }

void SchemeTabSelect::Select() {
  onTabSelect_.Emit();
  selectionBg_->SetActive(true);
  tabName_->set_color(kSelectedName);
}

void SchemeTabSelect::Deselect() {
  selectionBg_->SetActive(false);
  tabName_->set_color(defaultColor_);
}

bool SchemeTabSelect::isSelected() const { return selectionBg_->activeSelf(); }

}  // namespace heroes
