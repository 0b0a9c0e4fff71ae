#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Transform;
class WidgetTable;
}  // namespace engine
namespace player {
struct PlayerStatisticCounters;
}
namespace ui {
class JoystickSelectUIButtonController;
}

namespace progression {

class OtherStatisticLineController;

// The run HUD's page after the run's statistics: a row of counters per player, the own hero's
// cards counting up and the guild bar, which listens to onStatisticUpdate. The OK button comes up
// when the guild's progress has ended (the HUD calls ActivateExitButton) and leads on to the run's
// end window.
class StatisticInfoPanelController final : public engine::Component {
 public:
  static constexpr const char* kLineLayout = "StatisticLine";
  // Rows beyond these are not shown: a party has at most three heroes and one bot more.
  static constexpr int kMaxLines = 4;

  static void BindWidgets(engine::WidgetTable& t);
  // The scene's panel, found once and kept; null in a scene without one.
  static StatisticInfoPanelController* Get();

  void Awake() override;

  // The window the OK button opens; set by the scene.
  void SetNextWindow(engine::GameObject* window) { nextWindow_ = window; }
  // Shows the page with the run's counters kept by the scene's statistic controller.
  void Show();
  bool isShown() const;
  // Rebuilds the rows from the list, then tells the listeners (the guild bar).
  void UpdateStatistic(const std::vector<player::PlayerStatisticCounters>& list);
  // The OK button, with the pad on it while a pad is connected.
  void ActivateExitButton();
  bool isExitShown() const;
  // The OK button: the pad leaves it, the page hides and the next window opens.
  void ExitTheGame();

  engine::Signal<>& onStatisticUpdate() { return onStatisticUpdate_; }
  const engine::Transform* lines() const { return lines_.get(); }
  OtherStatisticLineController* otherStatLine() const { return otherStatLine_.get(); }

 private:
  void SetShown(bool shown);

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::Transform> lines_;
  engine::Ref<OtherStatisticLineController> otherStatLine_;
  engine::Ref<engine::GameObject> okButton_;
  engine::Ref<ui::JoystickSelectUIButtonController> pad_;
  engine::Ref<engine::GameObject> nextWindow_;
  engine::Signal<> onStatisticUpdate_;
};

}  // namespace progression
