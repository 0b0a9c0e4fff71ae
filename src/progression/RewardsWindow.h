#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class RectTransform;
class Tween;
class WidgetTable;
}  // namespace engine

namespace progression {

// The rewards tab's horizontal line of reward slots, scrolled so that the current reward shows.
class RewardsWindow final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  // The x of the current reward's slot on the line; kept by whoever fills the line.
  void SetLinePoint(float linePoint) { linePoint_ = linePoint; }

  void OnDestroy() override;

  // Redraws the line: after 0.1 s it slides over 0.3 s to bring linePoint to the middle of the
  // canvas the window is drawn on, never past the line's start.
  void UpdateLine();

 private:
  std::shared_ptr<engine::Tween> scroll_;
  engine::Ref<engine::RectTransform> rewardsLine_;
  float linePoint_ = 0;
};

}  // namespace progression
