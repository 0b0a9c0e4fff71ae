/*
 * Caches the mob's animator on awake and on update hands it one of two speeds, the tree's variable
 * or the task's own setting; without an animator it still succeeds.
 */
#include "src/mobai/cues/SetAnimatorSpeedNet.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/player/hero/PlayerAnimator.h"

namespace mobai {

void SetAnimatorSpeedNet::Load(engine::bt::TaskReader& reader) {
  reader.Field("sharedSpeedVal", sharedSpeedVal_);
  reader.Field("speedVal", speedVal_);
}

void SetAnimatorSpeedNet::OnAwake() { playerAnimator_ = player::PlayerAnimator::GetPlayerAnimator(&gameObject()); }

engine::bt::TaskStatus SetAnimatorSpeedNet::OnUpdate() {
  // A variable left at 0 would freeze the clips: the setting stands in.
  const float speed = sharedSpeedVal_.isBound() && sharedSpeedVal_.Value() > 0 ? sharedSpeedVal_.Value() : speedVal_;
  // With speedVal 1, a bound variable of 1.5 gives 1.5, while one at 0 or below gives 1.
  if (player::PlayerAnimator* animator = playerAnimator_.get()) animator->SetAnimatorSpeed(speed);
  return engine::bt::TaskStatus::Success;
}

}  // namespace mobai
