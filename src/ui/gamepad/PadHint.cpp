/*
 * Shows or hides pad hints through their canvas group's alpha. The base class polls Wanted() every
 * frame and each subclass supplies only the condition.
 */
#include "src/ui/gamepad/PadHint.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "src/ui/gamepad/GamepadWindowManager.h"

namespace ui {

void PadHint::Awake() {
  canvasGroup_ = GetComponent<engine::CanvasGroup>();
  if (!canvasGroup_) engine::Log::Error("the pad hint on '" + gameObject().name() + "' has no canvas group");
  // isSetted_ already starts false, so Update alone would not hide a group whose alpha begins at
  // 1; this call forces it.
  Apply(false);
}

void PadHint::Update() {
  const bool wanted = Wanted();
  // The group is written only on a flip, so alpha set elsewhere stays until the next one.
  if (wanted != isSetted_) Apply(wanted);
}

void PadHint::Apply(bool shown) {
  isSetted_ = shown;
  if (engine::CanvasGroup* group = canvasGroup_.get()) {
    group->set_alpha(shown ? 1.0f : 0.0f);
    // A hint never takes the pointer from what it lies on.
    group->set_interactable(false);
    group->set_blocksRaycasts(false);
  }
}

bool GamepadTooltipVisualiser::Wanted() const { return engine::Input::gamepadConnected(); }

bool PreviousMenuGamepadController::Wanted() const {
  const GamepadWindowManager* manager = GamepadWindowManager::Get();
  return engine::Input::gamepadConnected() && manager && manager->isActive() && !manager->IsMainWindowActive();
}

bool GamepadButtonUIController::Wanted() const {
  const engine::Transform* parent = transform().parent();
  // The hint has to be a direct child of the button's object; without a parent or a button there
  // it stays hidden.
  const engine::Button* button = parent ? parent->gameObject().GetComponent<engine::Button>() : nullptr;
  return engine::Input::gamepadConnected() && button && button->IsInteractable();
}

}  // namespace ui
