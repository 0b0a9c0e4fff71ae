/*
 * Hands the stored look point to the animator at full weight each late frame, and does nothing if
 * no animator was found at Start.
 */
#include "src/player/hero/AnimatorIK.h"

#include "engine/animation/Animator.h"

namespace player {

void AnimatorIK::Start() { animator_ = GetComponent<engine::Animator>(); }

void AnimatorIK::LateUpdate() {
  engine::Animator* animator = animator_.get();
  if (!animator) return;
  animator->SetLookAtPosition(lookPoint_);
  animator->SetLookAtWeight(1, 1, 1, 1, 1);
}

void AnimatorIK::SetLookPoint(float x, float, float z) { lookPoint_ = engine::Vector3(x, kLookHeight, z); }

}  // namespace player
