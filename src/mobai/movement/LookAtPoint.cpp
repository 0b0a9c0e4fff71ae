/*
 * Eases a transform round to a shared point from a coroutine started in OnStart, while OnUpdate
 * only reads done_. Point and head are read afresh each frame, so a moving point is tracked until
 * the time limit.
 */
#include "src/mobai/movement/LookAtPoint.h"

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"

namespace mobai {

using engine::bt::TaskStatus;

void LookAtPoint::Load(engine::bt::TaskReader& reader) {
  reader.Field("point", point_);
  reader.Field("isTurret", isTurret_);
  reader.Field("turretHead", turretHead_);
}

void LookAtPoint::OnStart() {
  done_ = false;
  StartCoroutine(Turn());
}

TaskStatus LookAtPoint::OnUpdate() {
  return done_ ? TaskStatus::Success : TaskStatus::Running;
}

engine::Routine LookAtPoint::Turn() {
  const float started = engine::Time::time();
  while (engine::Time::time() - started < 2.0f) {
    engine::GameObject* head = isTurret_ ? turretHead_.Value().get() : nullptr;
    engine::Transform& turning = head ? head->transform() : transform();
    engine::Vector3 aim = point_.Value();
    // Levelling the aim with the turning transform keeps the offset horizontal, so it does not
    // tilt.
    aim.y = turning.position().y;
    const engine::Vector3 offset = aim - turning.position();
    // A zero offset has no direction to look in.
    if (offset == engine::Vector3(0.0f)) break;
    const engine::Quaternion wanted = engine::Quat::LookRotation(offset);
    if (engine::Quat::Angle(turning.rotation(), wanted) <= 1.0f) break;
    // A frame of 0.02 s covers about 0.18 of what remains, so the turn slows as it nears the
    // point.
    turning.set_rotation(engine::Quat::Lerp(turning.rotation(), wanted, engine::Time::deltaTime() * 9.0f));
    co_await engine::NextFrame{};
  }
  done_ = true;
}

}  // namespace mobai
