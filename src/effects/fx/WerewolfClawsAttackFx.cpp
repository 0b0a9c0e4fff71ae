#include "src/effects/fx/WerewolfClawsAttackFx.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace effects {

void WerewolfClawsAttackFx::StartFx() {
  progress_ = 0.0f;
  elapsed_ = 0.0f;
  running_ = true;
  if (engine::GameObject* claws = claws_.get()) claws->SetActive(true);
  Place();
}

void WerewolfClawsAttackFx::Update() {
  if (!running_) return;
  elapsed_ += engine::Time::deltaTime();
  progress_ = std::min(1.0f, elapsed_ * motion_.speed);
  Place();
  if (progress_ >= 1.0f || motion_.speed <= 0.0f) {
    running_ = false;
    if (engine::GameObject* claws = claws_.get()) claws->SetActive(false);
  }
}

void WerewolfClawsAttackFx::Place() {
  engine::GameObject* claws = claws_.get();
  if (!claws) return;
  // An authored curve shapes the pass; without one it runs evenly.
  const float along = motion_.curve.length() > 0 ? motion_.curve.Evaluate(progress_) : progress_;
  claws->transform().set_localPosition(glm::mix(motion_.starLocalPoint, motion_.endLocalPoint, along));
  const float width = std::max(0.0f, motion_.radius + motion_.radiusSpeed * elapsed_);
  engine::Vector3 scale = claws->transform().localScale();
  scale.x = width;
  claws->transform().set_localScale(scale);
}

}  // namespace effects
