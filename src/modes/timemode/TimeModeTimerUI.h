#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/ui/widgets/CountdownLabels.h"

namespace engine {
class Text;
class WidgetTable;
}  // namespace engine

namespace modes {

// The HUD's level clock of a time-mode run: minutes and seconds with their units, then the big
// ticking digits of the last ten seconds. It changes only when the level timer counts a second.
class TimeModeTimerUI final : public engine::Component {
 public:
  static constexpr const char* kTickSound = ui::CountdownLabels::kTickSound;
  static constexpr float kEndTextScale = ui::CountdownLabels::kEndTextScale;

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  engine::Text* timerText() const { return timerText_.get(); }
  engine::Text* endTimerText() const { return endTimerText_.get(); }

 private:
  void OnTimerUpdate();

  engine::Ref<engine::Text> timerText_;
  engine::Ref<engine::Text> endTimerText_;
  core::Subscriptions subs_;
};

}  // namespace modes
