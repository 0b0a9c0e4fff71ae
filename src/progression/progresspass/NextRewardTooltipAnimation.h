#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/shop/chests/TweenList.h"

namespace engine {
class RectTransform;
class Sequence;
class WidgetTable;
}  // namespace engine

namespace progression {

// The next reward's announcement: the big tooltip pops, stays, then shrinks into the small one,
// which reveals the reward's icon; pressing it shrinks both and opens the reward window.
class NextRewardTooltipAnimation final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  void OnDestroy() override;

  void PlayAppearAnimation(engine::RectTransform* icon);
  void HideBigTooltip();
  void ShowSmallTooltip();
  // The press: OpenRewardWindowEvent follows startScaleTime + 0.1 s later.
  void GetRewardAnimation();

  float startScaleTime() const { return startScaleTime_; }
  float toNormalScaleTime() const { return toNormalScaleTime_; }
  float showTime() const { return showTime_; }

 private:
  void Pop(engine::Sequence& sequence, engine::RectTransform& tooltip);
  void OnEnd();

  engine::Ref<engine::RectTransform> tooltipRect_;
  engine::Ref<engine::RectTransform> smallTooltip_;
  engine::Ref<engine::RectTransform> iconRect_;
  engine::Vector3 startScale_{0.2f, 0.2f, 1};
  engine::Vector3 maxScale_{1.15f, 1.15f, 1};
  float startScaleTime_ = 0.1f;
  float toNormalScaleTime_ = 0.05f;
  float showTime_ = 2.0f;
  shop::TweenList tweens_;
};

}  // namespace progression
