/*
 * Keeps the tooltip's widgets, its scale and time settings and two separate holders of tweens:
 * tweens_ for the steps that end and iconLoop_ for the endless shake. The public steps can be
 * called singly, though several of them start a later one from a sequence callback.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/shop/chests/TweenList.h"

namespace engine {
class RectTransform;
class Sequence;
class WidgetTable;
}  // namespace engine

namespace shop {

// A ready reward's tooltip: the big tooltip pops, the reward's icon keeps shaking, and taking the
// reward shrinks both tooltips and opens the reward window.
class GetRewardTooltipAnimation final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  void OnDestroy() override;

  void PlayGetRewardAnimation(engine::RectTransform* icon);
  void HideBigTooltip();
  void ShowSmallTooltip();
  void PlayIconAnimation();
  void GetRewardAnimation();

  // Scales and times are read while a step builds its tweens, so set them before starting it.
  void set_scales(engine::Vector3 start, engine::Vector3 max) {
    startScale_ = start;
    maxScale_ = max;
  }
  void set_times(float startScaleTime, float toNormalScaleTime, float showTime) {
    startScaleTime_ = startScaleTime;
    toNormalScaleTime_ = toNormalScaleTime;
    showTime_ = showTime;
  }
  float startScaleTime() const { return startScaleTime_; }
  float toNormalScaleTime() const { return toNormalScaleTime_; }
  float showTime() const { return showTime_; }
  // True from PlayIconAnimation with a live icon until StopIcon drops the loop.
  bool iconShaking() const { return iconLoop_ != nullptr; }

 private:
  void Pop(engine::Sequence& sequence, engine::RectTransform& tooltip);
  void StopIcon();
  void OnEnd();

  engine::Ref<engine::RectTransform> tooltipRect_;
  engine::Ref<engine::RectTransform> smallTooltip_;
  // Handed in by PlayGetRewardAnimation, not bound; when null, no shake starts.
  engine::Ref<engine::RectTransform> iconRect_;
  engine::Vector3 startScale_{0.2f, 0.2f, 1};
  engine::Vector3 maxScale_{1.15f, 1.15f, 1};
  float startScaleTime_ = 0.1f;
  float toNormalScaleTime_ = 0.05f;
  float showTime_ = 2.0f;
  float strength_ = 45;
  int vibratio_ = 25;
  float randomless_ = 20;
  bool fadeOut_ = true;
  // Raised before each shake, so one shake's number differs from the last.
  std::uint32_t shakes_ = 0;
  std::shared_ptr<engine::Sequence> iconLoop_;
  TweenList tweens_;
};

}  // namespace shop
