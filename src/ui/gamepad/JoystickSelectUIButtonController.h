#pragma once
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "engine/input/StickSteps.h"
#include "src/core/events/Subscriptions.h"
#include "src/ui/gamepad/GamepadWindowController.h"
#include "src/ui/gamepad/Navigation.h"

namespace engine {
class Button;
class RectTransform;
class UIWindow;
}  // namespace engine

namespace ui {

// The gamepad selection over a window's buttons, in navigation order. The current index wraps:
// past the last button to the first, before the first to the last. While it has the pad it reads
// the pad actions: moving steps the index along its navigation axis (a row of a grid for the
// other axis), using presses the current button as a pointer would.
class JoystickSelectUIButtonController final : public GamepadWindowController {
 public:
  void SetGameMenuController(bool isGameMenuController) { isGameMenuController_ = isGameMenuController; }
  void SetNavigation(Navigation navigation, int numElementsInRow = 0) {
    navigation_ = navigation;
    numElementsInRow_ = numElementsInRow;
  }
  void AddButton(engine::Button* button, engine::GameObject* selectBorder = nullptr);
  // Empties both lists.
  void Clear();
  std::size_t buttonCount() const { return buttons_.size(); }

  // Takes the pad one frame later, on the current button.
  void Activate() override;
  void Deactivate() override;
  void DeselectAll();
  // Wraps the index into the list, then highlights and reports the button there; with no buttons
  // nothing is selected.
  void SelectCurrentButton();
  void UseCurButton();
  // Moves the index by step and selects.
  void Step(int step);
  int currButton() const { return currButton_; }
  void SetCurrButton(int index) { currButton_ = index; }
  bool isSelectingMode() const { return isSelectingMode_; }

  engine::Signal<engine::RectTransform&>& onSelect() { return onSelect_; }
  engine::Signal<>& onDeselectAll() { return onDeselectAll_; }

  void OnWindowShow();
  void OnWindowHide();
  void OnGameMenuActive(bool active);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine WaitAndActivate();
  // The index step the pad asks for this frame; 0 for none.
  int PadStep();
  void HideCursor();
  int RowStep() const { return numElementsInRow_ > 0 ? numElementsInRow_ : 1; }

  bool isGameMenuController_ = false;
  Navigation navigation_ = Navigation::leftRight;
  std::vector<engine::Ref<engine::Button>> buttons_;
  // Parallel to buttons_ where present; a button may have none.
  std::vector<engine::Ref<engine::GameObject>> selectBorders_;
  int numElementsInRow_ = 0;
  engine::Signal<engine::RectTransform&> onSelect_;
  engine::Signal<> onDeselectAll_;
  bool isSelectingMode_ = false;
  int currButton_ = 0;
  engine::Ref<engine::UIWindow> window_;
  std::uint64_t showListener_ = 0;
  std::uint64_t hideListener_ = 0;
  bool isGameMenuActive_ = false;
  // The pad's cursor points at this list's current button.
  bool pointsCursor_ = false;
  engine::StickSteps stick_;
  engine::Coroutine activation_;
  core::Subscriptions subs_;
};

}  // namespace ui
