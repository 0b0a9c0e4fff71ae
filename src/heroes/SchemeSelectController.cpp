#include "src/heroes/SchemeSelectController.h"

#include "engine/GameObject.h"
#include "engine/ui/WidgetTable.h"

namespace heroes {

void SchemeSelectController::BindWidgets(engine::WidgetTable& t) { t.Widget("SelectFrame", &SchemeSelectController::frame_); }

void SchemeSelectController::Awake() { Deselect(); }

void SchemeSelectController::Select() {
  if (engine::GameObject* frame = frame_.get()) frame->SetActive(true);
}

void SchemeSelectController::Deselect() {
  if (engine::GameObject* frame = frame_.get()) frame->SetActive(false);
}

bool SchemeSelectController::isSelected() const {
  const engine::GameObject* frame = frame_.get();
  return frame && frame->activeSelf();
}

}  // namespace heroes
