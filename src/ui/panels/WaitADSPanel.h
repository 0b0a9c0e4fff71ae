#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class WidgetTable;
}  // namespace engine

namespace ui {

// Over the shop while an advertisement chest's slot waits for an advertisement: a spinner, then
// an error with a retry when none is ready within the wait.
class WaitADSPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  static constexpr float kWaitingTime = 5.0f;  // seconds

  // For the advertisement chest's slot: onAdReady runs once an advertisement is ready, at once when
  // one is. Without a panel in the scene it runs only when one is ready now.
  static void StartWaiting(std::function<void()> onAdReady);

  void Awake() override;
  bool isShown() const;
  bool isErrorShown() const;

 private:
  engine::Routine Wait();
  void OnRetryClick();
  void OnCloseClick();
  void SetShown(bool shown);

  engine::Ref<engine::GameObject> window_;
  engine::Ref<engine::GameObject> spinner_;
  engine::Ref<engine::GameObject> errorText_;
  engine::Ref<engine::GameObject> retryButton_;
  std::function<void()> onAdReady_;
  engine::Coroutine waiting_;
};

}  // namespace ui
