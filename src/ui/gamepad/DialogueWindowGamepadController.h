#pragma once
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/ui/gamepad/GamepadWindowController.h"

namespace engine {
class Button;
class CanvasGroup;
class LocalizedText;
class WidgetTable;
}

namespace ui {

// The pad's side of the dialogue window: while it has the pad the continue button gives way to a
// hint with the same label, and the pad's use invokes the hidden button's click.
class DialogueWindowGamepadController final : public GamepadWindowController {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Update() override;

  // Takes the pad one frame later.
  void Activate() override;
  void Deactivate() override;
  void SetTooltipLocTerm(const std::string& term);

  bool isGameMenuActive() const { return isGameMenuActive_; }

 private:
  void OnGameMenuActive(const bool& active);
  engine::Routine ActivateNextFrame();

  engine::Ref<engine::Button> continueBtn_;
  engine::Ref<engine::CanvasGroup> gamepadTooltipCnvsGr_;
  engine::Ref<engine::LocalizedText> tooltipLoc_;
  bool isGameMenuActive_ = false;
  engine::Coroutine activating_;
  core::Subscriptions subs_;
};

}  // namespace ui
