#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class CanvasGroup;
class Tween;
}  // namespace engine
namespace settings {
class bl_AllOptionsPro;
}

namespace ui {

// The options panel shown in the run: it fades in as it shows and fades out for 0.4 s before it
// hides (its close button hides it so); while it shows it counts among the HUD's open windows, the
// window-open effect runs when there is one, and the game hears that a menu is up one frame after
// each showing and hiding.
class SettingsWindowController final : public engine::Component {
 public:
  static constexpr float kHideTime = 0.4f;
  static constexpr float kShowTime = 0.2f;

  void Awake() override;

  // Shows the panel; a hide under way is called off.
  void Show();
  // Refuses input at once, fades the panel out, then hides it.
  void Hide();
  bool isHiding() const { return static_cast<bool>(hiding_); }

 private:
  void OnShowChange(bool shown);
  engine::Routine AnnounceMenuActive(bool active);
  engine::Routine HideAfterFade();
  void StopHiding();

  engine::Ref<settings::bl_AllOptionsPro> options_;
  engine::Ref<engine::CanvasGroup> group_;
  std::shared_ptr<engine::Tween> fade_;
  engine::Coroutine hiding_;
};

}  // namespace ui
