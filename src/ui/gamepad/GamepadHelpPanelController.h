#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace ui {

class JoystickSelectUIButtonController;

// The pad's help: a card with a picture of the connected pad and what its keys do, opened and
// closed by the pad's view button, closed too by its back button or the card's close button. While
// the card is open it counts among the HUD's open windows, and it opens only while none is; in a
// scene without a HUD (the menu) it opens and closes without counting. A start hint invites the
// player to open it until it has been opened once. The card leaves the pad's cursor on its close
// button.
class GamepadHelpPanelController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void ShowHelp();
  void HideHelp();
  void OnGameMenuActive(bool active);
  bool isWindowOpen() const { return isWindowOpen_; }

  void Awake() override;
  void Update() override;

 private:
  void ShowCard(bool shown);

  engine::GameObject* startTooltip_ = nullptr;
  engine::GameObject* psHelpImg_ = nullptr;
  engine::GameObject* xboxHelpImg_ = nullptr;
  engine::CanvasGroup* card_ = nullptr;
  engine::Button* close_ = nullptr;
  // Has the pad while the card is open, on its close button.
  JoystickSelectUIButtonController* cardSelection_ = nullptr;
  bool isWindowOpen_ = false;
  bool isGameMenuActive_ = false;
  core::Subscriptions subs_;
};

}  // namespace ui
