#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace eventmodes {

// In a heroic run, once the level has loaded: spins three times through the portraits of every
// hero that is not legendary and stops on the hero drawn for the run, telling the bus when it
// starts and when it ends.
class RandomHeroAnimationPanel final : public engine::Component {
 public:
  static constexpr float kStartWait = 1.5f;
  static constexpr float kPortraitWait = 0.05f;
  static constexpr int kSpins = 3;
  static constexpr float kEndWait = 1.5f;

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

 private:
  void OnLevelLoadingFinished();
  void ShowGroup(bool shown);
  engine::Routine ShowAnimation();

  engine::Ref<engine::Image> heroImage_;
  engine::Ref<engine::Text> heroNameText_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Coroutine showing_;
  core::Subscriptions subs_;
};

}  // namespace eventmodes
