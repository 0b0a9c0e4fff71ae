/*
 * Passes a shared point to the mob's MobJump and waits for its flight time; with no such component
 * it succeeds without a jump.
 */
#include "src/mobai/movement/JumpToPoint.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/mobai/movement/MobJump.h"

namespace mobai {

using engine::bt::TaskStatus;

void JumpToPoint::Load(engine::bt::TaskReader& reader) {
  reader.Field("point", point_);
}

void JumpToPoint::OnStart() {
  done_ = false;
  // A restart in mid-jump sends nothing new, and the wait already under way sets done_.
  if (jumping_) return;
  jumping_ = true;
  StartCoroutine(JumpTo(point_.Value()));
}

TaskStatus JumpToPoint::OnUpdate() {
  return done_ ? TaskStatus::Success : TaskStatus::Running;
}

engine::Routine JumpToPoint::JumpTo(engine::Vector3 point) {
  auto* jump = gameObject().GetComponent<MobJump>();
  if (jump) {
    jump->Run(point);
    co_await engine::WaitForSeconds{jump->GetJumpTime()};
  }
  jumping_ = false;
  done_ = true;
}

}  // namespace mobai
