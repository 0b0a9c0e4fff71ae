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

// The ifrit window's entrance and exit. On appear the body, then the first slot, then the second
// (when it is shown) each pop in from nothing past full size and settle at 1; the window takes
// input only once all are in. On hide the body shrinks away, then the window fades out. A new
// animation replaces a running one, whose callback is then never called.
class IfritPanelAnimation final : public engine::Component {
 public:
  static constexpr float kOvershoot = 1.2f;
  static constexpr float kSettleTime = 0.1f;

  // The window body itself, its slots under it.
  static void BindWidgets(engine::WidgetTable& t);
  void SetCanvasGroup(engine::CanvasGroup* canvasGroup);
  void SetTimes(float contentTime, float slotTime);
  float contentTime() const { return contentTime_; }
  float slotTime() const { return slotTime_; }

  void PlayAppearAnimation(std::function<void()> onEnd = {});
  void PlayHideAnimation(std::function<void()> onEnd = {});

 private:
  void Stop();
  void Run(std::shared_ptr<engine::Tween> sequence);

  engine::Ref<engine::RectTransform> content_;
  engine::Ref<engine::RectTransform> firstSlot_;
  engine::Ref<engine::RectTransform> secondSlot_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  float contentTime_ = 0.2f;
  float slotTime_ = 0.12f;
  std::shared_ptr<engine::Tween> running_;
};

}  // namespace ui
