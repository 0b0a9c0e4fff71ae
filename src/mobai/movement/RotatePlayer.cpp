/*
 * Fixes a goal rotation once in OnStart, then eases towards it in a coroutine while OnUpdate reads
 * isComplete_. Later changes to rot_ do not move a goal already set.
 */
#include "src/mobai/movement/RotatePlayer.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"

namespace mobai {

void RotatePlayer::Load(engine::bt::TaskReader& reader) { reader.Field("rot", rot_); }

void RotatePlayer::OnStart() {
  isComplete_ = false;
  const engine::Quaternion goal =
      transform().rotation() * engine::Quat::AngleAxis(rot_.Value(), engine::Vector3(0, 1, 0));
  StartCoroutine(Turn(goal));
}

engine::bt::TaskStatus RotatePlayer::OnUpdate() {
  return isComplete_ ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Running;
}

engine::Routine RotatePlayer::Turn(engine::Quaternion goal) {
  while (engine::Quat::Angle(transform().rotation(), goal) > kDoneDegrees) {
    // A 0.02 s frame gives 0.18; a 0.2 s frame would give 1.8, which the cap holds at 1 so the
    // turn cannot overshoot.
    const float t = std::min(engine::Time::deltaTime() * kEase, 1.0f);
    transform().set_rotation(engine::Quat::Lerp(transform().rotation(), goal, t));
    co_await engine::NextFrame{};
  }
  isComplete_ = true;
}

}  // namespace mobai
