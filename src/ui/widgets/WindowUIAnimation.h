#pragma once
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Tween;
class WidgetTable;
}  // namespace engine

namespace ui {

// A window's show and hide: its canvas group fades while its body (the child "Frame") shrinks from
// maxScale to 1 on show and grows to 1.5 on hide. A new show or hide replaces a running one, whose
// callback is then never called.
class WindowUIAnimation final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void SetParts(engine::CanvasGroup* canvasGroup, engine::RectTransform* content);
  void SetTimes(float appearTime, float hideTime);
  void SetMaxScale(float maxScale) { maxScale_ = maxScale; }

  // onShown runs once the window is interactable again.
  void PlayShowAnimation(std::function<void()> onShown = {});
  // Input is refused at once; onHidden runs when the fade ends.
  void PlayHideAnimation(std::function<void()> onHidden = {});
  void ShowInstantly();
  // Leaves the body's scale as it is.
  void HideInstantly();
  void SetNotInteracteble();

 private:
  void StopRunning();
  void SetInput(bool on);

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::RectTransform> content_;
  float appearTime_ = 0.25f;
  float hideTime_ = 0.2f;
  float maxScale_ = 1.5f;
  // The tween running beside the sequence.
  std::shared_ptr<engine::Tween> parallel_;
  std::shared_ptr<engine::Tween> sequence_;
};

}  // namespace ui
