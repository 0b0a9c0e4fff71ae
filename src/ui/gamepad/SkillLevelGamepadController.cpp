/*
 * Moves a highlight along the skill level buttons and uses the current one. Awake collects the
 * buttons once, and curBtnNum_ indexes that list in every later call. Activate defers to a
 * coroutine, which Deactivate cancels if it is still waiting.
 */
#include "src/ui/gamepad/SkillLevelGamepadController.h"

#include <algorithm>
#include <cstddef>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/InputActions.h"
#include "src/hud/SkillLevelChoseButton.h"
#include "src/ui/gamepad/PadActions.h"

namespace ui {

void SkillLevelGamepadController::Awake() {
  if (const engine::Transform* frame = transform().Find("Frame")) {
    for (int i = 0; i < frame->childCount(); ++i) {
      // Only direct children of the frame count, in child order, which is therefore the order the
      // pad steps through. Children without the button component are skipped and take no index.
      if (auto* button = frame->GetChild(i).gameObject().GetComponent<hud::SkillLevelChoseButton>()) buttons_.emplace_back(button);
    }
  }
  if (engine::Transform* hint = transform().Find("Frame/GamepadHint")) gamepadTooltip_ = &hint->gameObject();
}

void SkillLevelGamepadController::Activate() {
  if (activation_) StopCoroutine(activation_);
  activation_ = StartCoroutine(WaitAndActivate());
}

engine::Routine SkillLevelGamepadController::WaitAndActivate() {
  co_await engine::NextFrame{};
  activation_ = {};
  GamepadWindowController::Activate();
  SelectCurBtn();
}

void SkillLevelGamepadController::Deactivate() {
  // A routine still waiting would otherwise take the pad back on the next frame.
  if (activation_) StopCoroutine(activation_);
  activation_ = {};
  if (engine::GameObject* hint = gamepadTooltip_.get()) hint->SetActive(false);
  GamepadWindowController::Deactivate();
  for (const engine::Ref<hud::SkillLevelChoseButton>& button : buttons_) {
    if (hud::SkillLevelChoseButton* shown = button.get()) shown->Deselect();
  }
}

void SkillLevelGamepadController::SelectCurBtn() {
  // set_curBtnNum accepts any number, so the index is checked before use. One out of range leaves
  // the present highlight as it is.
  if (curBtnNum_ < 0 || curBtnNum_ >= static_cast<int>(buttons_.size())) return;
  for (const engine::Ref<hud::SkillLevelChoseButton>& button : buttons_) {
    if (hud::SkillLevelChoseButton* shown = button.get()) shown->Deselect();
  }
  if (hud::SkillLevelChoseButton* current = buttons_[static_cast<std::size_t>(curBtnNum_)].get()) current->Select();
}

void SkillLevelGamepadController::UseCurBtn() {
  if (curBtnNum_ < 0 || curBtnNum_ >= static_cast<int>(buttons_.size())) return;
  if (hud::SkillLevelChoseButton* current = buttons_[static_cast<std::size_t>(curBtnNum_)].get()) current->Use();
}

void SkillLevelGamepadController::Update() {
  // The empty check also protects the clamp below, whose upper bound would be -1, under its lower
  // bound of 0.
  if (!IsActive() || buttons_.empty()) return;
  const engine::InputActions& actions = engine::InputActions::Get();
  // Right and down count as forward, left and up as back; opposite presses in one frame cancel
  // out.
  const int step = (actions.GetActionDown(PadActions::kRight) || actions.GetActionDown(PadActions::kDown) ? 1 : 0) -
                   (actions.GetActionDown(PadActions::kLeft) || actions.GetActionDown(PadActions::kUp) ? 1 : 0);
  if (step != 0) {
    // With 3 buttons, a step forward from index 2 gives 3, clamped back to 2, so the highlight
    // stays on the last button.
    curBtnNum_ = std::clamp(curBtnNum_ + step, 0, static_cast<int>(buttons_.size()) - 1);
    SelectCurBtn();
  }
  // This comes after the move, so a step and a use in the same frame use the newly highlighted
  // button.
  if (actions.GetActionDown(PadActions::kUse)) UseCurBtn();
}

}  // namespace ui
