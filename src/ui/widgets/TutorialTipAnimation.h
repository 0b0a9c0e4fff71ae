#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Sequence;
}

namespace ui {

// A tutorial tip popping in from startScale past maxScale to endScale, its glows lit once it
// settles. It plays when created, and again on PlayAppearAnimation.
class TutorialTipAnimation final : public engine::Component {
 public:
  void SetScales(engine::Vector3 startScale, engine::Vector3 maxScale, engine::Vector3 endScale) {
    startScale_ = startScale;
    maxScale_ = maxScale;
    endScale_ = endScale;
  }
  // Either may be null.
  void SetGlows(engine::GameObject* glow, engine::GameObject* oneMoreGlow);

  void PlayAppearAnimation();

  void Start() override;

 private:
  engine::Vector3 startScale_{0.0f};
  engine::Vector3 maxScale_{1.2f};
  engine::Vector3 endScale_{1.0f};
  float scaleTime_ = 0.2f;
  engine::Ref<engine::GameObject> glow_;
  engine::Ref<engine::GameObject> oneMoreGlow_;
  std::shared_ptr<engine::Sequence> sequence_;
};

}  // namespace ui
