/*
 * Turns a transform towards a live target directly in OnUpdate, with no coroutine, so it advances
 * only while the task is being updated. OnStart can first set the mob's facing in one step.
 */
#include "src/mobai/movement/LookAtTarget.h"

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"

namespace mobai {

using engine::bt::TaskStatus;

void LookAtTarget::Load(engine::bt::TaskReader& reader) {
  reader.Field("target", target_);
  reader.Field("isInstantRotation", isInstantRotation_);
  reader.Field("angleToTarget", angleToTarget_);
  reader.Field("isTurret", isTurret_);
  reader.Field("turretHead", turretHead_);
}

void LookAtTarget::OnStart() {
  const engine::GameObject* target = target_.Value().get();
  if (!isInstantRotation_ || !target) return;
  engine::Vector3 offset = target->transform().position() - transform().position();
  // Dropping the height difference keeps the mob upright when the target stands higher or lower.
  offset.y = 0;
  if (offset != engine::Vector3(0.0f)) transform().set_rotation(engine::Quat::LookRotation(offset));
}

TaskStatus LookAtTarget::OnUpdate() {
  const engine::GameObject* target = target_.Value().get();
  if (!target) return TaskStatus::Failure;
  engine::GameObject* head = isTurret_ ? turretHead_.Value().get() : nullptr;
  engine::Transform& turning = head ? head->transform() : transform();
  engine::Vector3 aim = target->transform().position();
  aim.y = turning.position().y;
  const engine::Vector3 offset = aim - turning.position();
  // Directly above or below the target there is no heading to take, so this counts as facing it.
  if (offset == engine::Vector3(0.0f)) return TaskStatus::Success;
  const engine::Quaternion wanted = engine::Quat::LookRotation(offset);
  // At the default 15, an error of 40 in a 0.02 s frame shrinks by about 0.18 to roughly 33 and
  // the task keeps running; an error of 14 skips the easing and is closed at once below.
  if (engine::Quat::Angle(turning.rotation(), wanted) > angleToTarget_) {
    turning.set_rotation(engine::Quat::Lerp(turning.rotation(), wanted, engine::Time::deltaTime() * 9.0f));
    return TaskStatus::Running;
  }
  turning.set_rotation(wanted);
  return TaskStatus::Success;
}

}  // namespace mobai
