#include "src/ui/gamepad/CursorUIController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace ui {

CursorUIController* CursorUIController::Get() { return engine::Singleton<CursorUIController>::Get(); }

void CursorUIController::Awake() {
  canvasGroup_ = GetComponent<engine::CanvasGroup>();
  if (!canvasGroup_) engine::Log::Error("CursorUIController on '" + gameObject().name() + "' has no canvas group");
  // It only shows where the pad is; the pointer's clicks go to what lies under it.
  if (engine::CanvasGroup* group = canvasGroup_.get()) {
    group->set_blocksRaycasts(false);
    group->set_interactable(false);
  }
  // Its tip is the middle of its right edge.
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform())) rect->set_pivot(engine::Vector2(1.0f, 0.5f));
  Hide();
}

void CursorUIController::PointAt(const engine::RectTransform& target) {
  const engine::Rect box = target.worldRect();
  transform().set_position(engine::Vector3(box.x, box.y + box.height / 2, 0));
  Show();
}

void CursorUIController::Hide() {
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->set_alpha(0);
}

void CursorUIController::Show() {
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->set_alpha(1);
}

bool CursorUIController::isShown() const {
  const engine::CanvasGroup* group = canvasGroup_.get();
  return group && group->alpha() > 0;
}

}  // namespace ui
