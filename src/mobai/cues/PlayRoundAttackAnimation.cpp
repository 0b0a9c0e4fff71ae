/*
 * Looks up the mob's animator once on awake; the update then asks it for the round strike and
 * succeeds even when there is none.
 */
#include "src/mobai/cues/PlayRoundAttackAnimation.h"

#include "engine/GameObject.h"
#include "src/player/hero/PlayerAnimator.h"

namespace mobai {

void PlayRoundAttackAnimation::OnAwake() { animator_ = player::PlayerAnimator::GetPlayerAnimator(&gameObject()); }

engine::bt::TaskStatus PlayRoundAttackAnimation::OnUpdate() {
  if (player::PlayerAnimator* animator = animator_.get()) animator->RoundStrikeAnimNet();
  return engine::bt::TaskStatus::Success;
}

}  // namespace mobai
