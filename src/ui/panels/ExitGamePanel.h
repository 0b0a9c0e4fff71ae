#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class WidgetTable;
}  // namespace engine

namespace ui {

class WindowUIAnimation;

// The exit question the escape key opens in every scene; kept across scenes. Confirming leaves
// the realtime room cleanly (the master handed on, the run and the quests saved) before quitting.
class ExitGamePanel final : public engine::Component {
 public:
  static constexpr float kStepSeconds = 0.5f;  // from the leave to the disconnect, and on to the quit

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Update() override;
  bool isActive() const { return isActive_; }

 private:
  void OnCancelClick();
  void OnOkClick();
  engine::Routine Quit();

  engine::Ref<engine::GameObject> blackBg_;
  engine::Ref<WindowUIAnimation> uIAnimation_;
  bool isActive_ = false;
};

}  // namespace ui
