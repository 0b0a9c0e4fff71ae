/*
 * Builds a looping pair of scale tweens at each enable and kills it at disable, so values given to
 * Setup while it runs show only from the next enable.
 */
#include "src/settings/fx/PulsingAnimation.h"

#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace settings {

void PulsingAnimation::Setup(float minScale, float maxScale, float time) {
  minScale_ = minScale;
  maxScale_ = maxScale;
  time_ = time;
}

void PulsingAnimation::OnEnable() {
  sequence_ = engine::Tweens::NewSequence();
  sequence_->Append(engine::Tweens::Scale(transform(), maxScale_, time_));
  sequence_->Append(engine::Tweens::Scale(transform(), minScale_, time_));
  sequence_->SetLoops(-1);
}

void PulsingAnimation::OnDisable() {
  if (sequence_) sequence_->Kill();
  sequence_ = nullptr;
}

}  // namespace settings
