#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class RectTransform;
class Tween;
}  // namespace engine

namespace progression {

// The rewards tab's horizontal line of reward slots, scrolled so that the current reward shows.
class RewardsWindow final : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> rewardsLine;
  engine::Ref<engine::RectTransform> mainCanvasRectTransform;
  // The x of the current reward's slot on the line; kept by whoever fills the line.
  float linePoint = 0;

  void OnDestroy() override;

  // Redraws the line: after 0.1 s it slides over 0.3 s to bring linePoint to the canvas's middle,
  // never past the line's start.
  void UpdateLine();

 private:
  std::shared_ptr<engine::Tween> scroll_;
};

}  // namespace progression
