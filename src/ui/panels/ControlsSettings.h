#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/heroes/ControlType.h"

namespace engine {
class Text;
class WidgetTable;
}  // namespace engine

namespace ui {

class WindowUIAnimation;

// The settings window's choice of touch layout: each button stores its type and closes the
// choice; the settings window's controls button names the stored type.
class ControlsSettings final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Show();
  void Hide();
  // The label that names the type: the settings window's controls button's.
  void SetButtonText(engine::Text* text);
  // Writes the stored type's name; a value that is no type reads as locked.
  void UpdateButtonUI();

  void Awake() override;

 private:
  void Choose(heroes::ControlType type);
  void ChooseFullyFlexible() { Choose(heroes::ControlType::fullyFlexible); }
  void ChooseFlexible() { Choose(heroes::ControlType::flexible); }
  void ChooseLocked() { Choose(heroes::ControlType::locked); }

  engine::Ref<WindowUIAnimation> uIAnimation_;
  engine::Ref<engine::Text> controlsButtonText_;
  int controlType_ = 0;
  core::Subscriptions subs_;
};

}  // namespace ui
