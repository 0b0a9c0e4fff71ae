/*
 * Requests one attack animation through the animator found at awake and finishes in the same
 * update.
 */
#include "src/mobai/cues/PlayAttackAnimation.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/player/hero/PlayerAnimator.h"

namespace mobai {

void PlayAttackAnimation::Load(engine::bt::TaskReader& reader) { reader.Field("attackNum", attackNum_); }

void PlayAttackAnimation::OnAwake() { animator_ = player::PlayerAnimator::GetPlayerAnimator(&gameObject()); }

engine::bt::TaskStatus PlayAttackAnimation::OnUpdate() {
  // Without an animator nothing is played, yet the task still succeeds.
  if (player::PlayerAnimator* animator = animator_.get()) animator->AttackAnimNet(attackNum_);
  return engine::bt::TaskStatus::Success;
}

}  // namespace mobai
