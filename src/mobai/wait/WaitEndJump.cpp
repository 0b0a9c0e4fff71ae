/*
 * Polls the mob's MobJump at each update and runs while it reports a jump; a mob without that
 * component succeeds at once.
 */
#include "src/mobai/wait/WaitEndJump.h"

#include "engine/GameObject.h"
#include "src/mobai/movement/MobJump.h"

namespace mobai {

void WaitEndJump::OnAwake() {
  if (!jump_) jump_ = gameObject().GetComponent<MobJump>();
}

engine::bt::TaskStatus WaitEndJump::OnUpdate() {
  const MobJump* jump = jump_.get();
  return jump && jump->IsJumping() ? engine::bt::TaskStatus::Running : engine::bt::TaskStatus::Success;
}

}  // namespace mobai
