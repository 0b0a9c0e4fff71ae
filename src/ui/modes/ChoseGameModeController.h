#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
class CanvasGroup;
class Transform;
class WidgetTable;
}

namespace ui {

// The mode buttons of the game-mode choice: shown together, each playing its "Appear".
class ChoseGameModeController final : public engine::Component {
 public:
  static constexpr const char* kAppearTrigger = "Appear";
  static constexpr const char* kAnimatorAsset = "menu/ModeButtonAnimator.json";

  static void BindWidgets(engine::WidgetTable& t);

  // Gives every mode button its animator.
  void Awake() override;

  void Show();
  void Hide();

  const std::vector<engine::Ref<engine::Animator>>& buttonsAnimators() const { return buttonsAnimators_; }

 private:
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::Transform> buttons_;
  std::vector<engine::Ref<engine::Animator>> buttonsAnimators_;
};

}  // namespace ui
