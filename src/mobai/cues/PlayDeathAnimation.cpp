/*
 * Requests the death animation through the animator found at awake, without waiting for it to end.
 */
#include "src/mobai/cues/PlayDeathAnimation.h"

#include "engine/GameObject.h"
#include "src/player/hero/PlayerAnimator.h"

namespace mobai {

void PlayDeathAnimation::OnAwake() { animator_ = player::PlayerAnimator::GetPlayerAnimator(&gameObject()); }

engine::bt::TaskStatus PlayDeathAnimation::OnUpdate() {
  // A missing animator skips the call but not the success.
  if (player::PlayerAnimator* animator = animator_.get()) animator->NetDeathAnim();
  return engine::bt::TaskStatus::Success;
}

}  // namespace mobai
