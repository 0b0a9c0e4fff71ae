#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class RectTransform;
class Tween;
class WidgetTable;
}  // namespace engine

namespace hud {
class ProgressGradient;
}

namespace progression {

// The rewards tab's horizontal line of reward slots, scrolled so that the current reward shows.
class RewardsWindow final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  // The x of the current reward's slot on the line; kept by whoever fills the line.
  void SetLinePoint(float linePoint) { linePoint_ = linePoint; }
  // The x of the highlight under the current (else the last collected) reward; kept by the same.
  void SetGradientPoint(float gradientPoint) { gradientPoint_ = gradientPoint; }

  void OnDestroy() override;

  // Redraws the line: the highlight moves under its point at once; after 0.1 s it slides over 0.3 s to bring linePoint to the middle of the
  // canvas the window is drawn on, never past the line's start.
  void UpdateLine();

 private:
  std::shared_ptr<engine::Tween> scroll_;
  engine::Ref<engine::RectTransform> rewardsLine_;
  engine::Ref<hud::ProgressGradient> progressGradient_;
  float linePoint_ = 0;
  float gradientPoint_ = 0;
};

}  // namespace progression
