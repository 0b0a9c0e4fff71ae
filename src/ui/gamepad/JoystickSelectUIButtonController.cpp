/*
 * Runs a gamepad selection over a window's buttons. Activate waits a frame, then selects the
 * current button and turns on isSelectingMode_, which lets Update read the pad. Each step changes
 * currButton_ and goes through SelectCurrentButton, which wraps the index, moves the border, emits
 * onSelect and points the shared cursor. Deactivating or hiding the window undoes the selection
 * and releases the cursor, while currButton_ is kept for the next time.
 */
#include "src/ui/gamepad/JoystickSelectUIButtonController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Listen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIWindow.h"
#include "src/hud/HUDManager.h"
#include "src/ui/GameMenuActiveEvent.h"
#include "src/ui/gamepad/CursorUIController.h"
#include "src/ui/gamepad/PadActions.h"

namespace ui {

void JoystickSelectUIButtonController::AddButton(engine::Button* button, engine::GameObject* selectBorder) {
  buttons_.emplace_back(button);
  // A border is added even when null, so both lists stay the same length and share one index.
  selectBorders_.emplace_back(selectBorder);
}

void JoystickSelectUIButtonController::Clear() {
  buttons_.clear();
  selectBorders_.clear();
}

void JoystickSelectUIButtonController::Start() {
  window_ = GetComponent<engine::UIWindow>();
  if (engine::UIWindow* window = window_.get()) {
    hideListener_ = engine::Listen(window->onHide(), this, &JoystickSelectUIButtonController::OnWindowHide);
    showListener_ = engine::Listen(window->onShow(), this, &JoystickSelectUIButtonController::OnWindowShow);
  }
  currButton_ = 0;
  subs_.Add<core::GameMenuActiveEvent>(this, &JoystickSelectUIButtonController::OnGameMenuActive);
}

void JoystickSelectUIButtonController::OnDestroy() {
  // The cursor is not part of this list, so it would go on pointing at a button of a destroyed
  // window.
  HideCursor();
  if (engine::UIWindow* window = window_.get()) {
    window->onHide().RemoveListener(hideListener_);
    window->onShow().RemoveListener(showListener_);
  }
}

void JoystickSelectUIButtonController::Activate() {
  GamepadWindowController::Activate();
  // A second call restarts the wait, so two activations never run side by side.
  if (activation_) StopCoroutine(activation_);
  activation_ = StartCoroutine(WaitAndActivate());
}

engine::Routine JoystickSelectUIButtonController::WaitAndActivate() {
  // After a Deactivate, selecting mode stays off until the next frame, so Update does not take the
  // press that led here as a use of the first button.
  co_await engine::NextFrame{};
  activation_ = {};
  SelectCurrentButton();
  isSelectingMode_ = true;
}

void JoystickSelectUIButtonController::Deactivate() {
  GamepadWindowController::Deactivate();
  // A pending activation would otherwise turn selecting mode on after the pad has gone elsewhere.
  if (activation_) StopCoroutine(activation_);
  activation_ = {};
  DeselectAll();
  isSelectingMode_ = false;
  HideCursor();
}

void JoystickSelectUIButtonController::HideCursor() {
  // Only a list that pointed the cursor hides it; otherwise it could hide the cursor while another
  // list is using it.
  if (!pointsCursor_) return;
  pointsCursor_ = false;
  if (CursorUIController* cursor = CursorUIController::Get()) cursor->Hide();
}

void JoystickSelectUIButtonController::DeselectAll() {
  for (const auto& border : selectBorders_) {
    if (engine::GameObject* go = border.get()) go->SetActive(false);
  }
  onDeselectAll_.Emit();
}

void JoystickSelectUIButtonController::SelectCurrentButton() {
  const int n = static_cast<int>(buttons_.size());
  // An empty list has no index to wrap to.
  if (n == 0) return;
  // With 5 buttons, 5 becomes 0 and -1 becomes 4. Overshoot is not carried over: a row step of 3
  // from index 4 gives 7, which also becomes 0.
  if (currButton_ >= n) {
    currButton_ = 0;
  } else if (currButton_ < 0) {
    currButton_ = n - 1;
  }
  const bool hasBorders = std::any_of(selectBorders_.begin(), selectBorders_.end(),
                                      [](const engine::Ref<engine::GameObject>& b) { return static_cast<bool>(b); });
  // When no button has a border this is skipped, so onDeselectAll is not emitted on a mere change
  // of selection.
  if (hasBorders) {
    DeselectAll();
    if (engine::GameObject* border = selectBorders_[static_cast<std::size_t>(currButton_)].get()) border->SetActive(true);
  }
  if (engine::Button* button = buttons_[static_cast<std::size_t>(currButton_)].get()) {
    onSelect_.Emit(button->rectTransform());
    if (CursorUIController* cursor = CursorUIController::Get()) {
      cursor->PointAt(button->rectTransform());
      pointsCursor_ = true;
    }
  }
}

void JoystickSelectUIButtonController::UseCurButton() {
  // SetCurrButton stores its index unchecked and the list may be empty, so the range is tested
  // here instead of wrapped.
  if (currButton_ < 0 || currButton_ >= static_cast<int>(buttons_.size())) return;
  if (engine::Button* button = buttons_[static_cast<std::size_t>(currButton_)].get()) button->Press();
}

void JoystickSelectUIButtonController::Step(int step) {
  currButton_ += step;
  SelectCurrentButton();
}

void JoystickSelectUIButtonController::OnWindowShow() {
  if (hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get()) {
    // Each show adds one and each hide takes one away, so the count stays right only while the two
    // come in pairs.
    hud->set_windowsOpenCount(hud->windowsOpenCount() + 1);
  }
}

void JoystickSelectUIButtonController::OnWindowHide() {
  if (hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get()) {
    hud->set_windowsOpenCount(hud->windowsOpenCount() - 1);
  }
  DeselectAll();
  isSelectingMode_ = false;
  HideCursor();
}

void JoystickSelectUIButtonController::OnGameMenuActive(bool active) {
  // The game menu's own list ignores the event, or it would stop reading the pad as soon as its
  // menu opened.
  if (!isGameMenuController_) isGameMenuActive_ = active;
}

void JoystickSelectUIButtonController::Update() {
  if (!isSelectingMode_ || isGameMenuActive_) return;
  const int step = PadStep();
  const bool use = engine::InputActions::Get().GetActionDown(PadActions::kUse);
  if (step == 0 && !use) return;
  // The pad is this list's: the event system's own selection, which the same press moved, would
  // press a second widget.
  engine::EventSystem::current().SetSelectedGameObject(nullptr);
  // The step comes first, so when both arrive in one frame the press goes to the newly selected
  // button.
  if (step != 0) Step(step);
  if (use) UseCurButton();
}

int JoystickSelectUIButtonController::PadStep() {
  const engine::InputActions& actions = engine::InputActions::Get();
  // Stick and d-pad are added up and only the sign counts below: both to the right give 2, still
  // one step, while left and right on the d-pad cancel out.
  engine::Vector2 move = stick_.Step(engine::GamepadAxis::LeftX, engine::Input::GetGamepadAxis(engine::GamepadAxis::LeftX)) +
                         stick_.Step(engine::GamepadAxis::LeftY, engine::Input::GetGamepadAxis(engine::GamepadAxis::LeftY));
  if (actions.GetActionDown(PadActions::kRight)) move.x += 1;
  if (actions.GetActionDown(PadActions::kLeft)) move.x -= 1;
  if (actions.GetActionDown(PadActions::kUp)) move.y += 1;
  if (actions.GetActionDown(PadActions::kDown)) move.y -= 1;
  const int across = move.x > 0 ? 1 : move.x < 0 ? -1 : 0;
  // Lists and grids run downwards.
  const int down = move.y < 0 ? 1 : move.y > 0 ? -1 : 0;
  switch (navigation_) {
    case Navigation::leftRight: return across;
    case Navigation::upDown: return down;
    // In a grid with 4 to a row, down gives 4, up gives -4, and right with down gives 5. Without a
    // row length, RowStep makes down the same as right.
    case Navigation::both: return across + down * RowStep();
  }
  return 0;
}

}  // namespace ui
