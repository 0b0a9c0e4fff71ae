/*
 * Zeroes the mob's movement animation, plays the stun clip and stamps the task clock at the start,
 * then has each update weigh that stamp plus the duration against the same clock.
 */
#include "src/mobai/melee/MobStun.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/mobai/TaskClock.h"
#include "src/player/hero/PlayerAnimator.h"

namespace mobai {

void MobStun::Load(engine::bt::TaskReader& reader) { reader.Field("duration", duration_); }

void MobStun::OnAwake() { animator_ = player::PlayerAnimator::GetPlayerAnimator(&gameObject()); }

void MobStun::OnStart() {
  if (player::PlayerAnimator* animator = animator_.get()) {
    animator->MoveAnim(0, 0);
    animator->OnStunAnim();
  }
  start_ = TaskClock::Now();
}

// duration is read again at each update; a stun of 2 seconds begun at clock 10 ends at the first
// update at or past 12.
engine::bt::TaskStatus MobStun::OnUpdate() {
  // A zero stun is over at its first update.
  return start_ + duration_.Value() <= TaskClock::Now() ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Running;
}

}  // namespace mobai
