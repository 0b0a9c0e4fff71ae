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
// an error with a retry when none came within the advertising facade's wait.
class WaitADSPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  // For the advertisement chest's slot: onAdReady runs once an advertisement is ready. Without a
  // panel in the scene the slot is answered at once by the facade's own wait.
  static void StartWaiting(std::function<void()> onAdReady);

  void Awake() override;
  bool isShown() const;
  bool isErrorShown() const;

 private:
  void Wait();
  void OnRetryClick();
  void OnCloseClick();
  void SetShown(bool shown);

  engine::Ref<engine::GameObject> window_;
  engine::Ref<engine::GameObject> spinner_;
  engine::Ref<engine::GameObject> errorText_;
  engine::Ref<engine::GameObject> retryButton_;
  std::function<void()> onAdReady_;
};

}  // namespace ui
