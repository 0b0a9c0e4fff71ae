#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class GameObject;
class WidgetTable;
}  // namespace engine
namespace core {
struct EndGameEventArgs;
}

namespace progression {

// The window a run ends on: opens when the run ends, discards the in-run save, and its proceed
// activates the end-of-run panel (at once in the training mode).
class StatisticPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // The end-of-run panel that proceed activates; set by the scene.
  void SetEndGamePanel(engine::GameObject* panel) { endGamePanel_ = panel; }
  bool isShown() const;

  void Awake() override;
  void Proceed();

 private:
  void OnEndGame(core::EndGameEventArgs* const& args);
  void SetShown(bool shown);

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::GameObject> endGamePanel_;
  core::Subscriptions subs_;
};

}  // namespace progression
