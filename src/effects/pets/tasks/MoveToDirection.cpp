/*
 * Moves the pet from a coroutine that steps once per frame, while OnUpdate only reports whether
 * that coroutine is still going. The running_ flag links the two.
 */
#include "src/effects/pets/tasks/MoveToDirection.h"

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"

namespace effects {

using engine::bt::TaskStatus;

void MoveToDirection::Load(engine::bt::TaskReader& reader) {
  reader.Field("target", target_);
  reader.Field("direction", direction_);
  reader.Field("speed", speed_);
  reader.Field("time", time_);
  reader.Field("rotateSpeed", rotateSpeed_);
}

void MoveToDirection::OnStart() {
  if (running_) return;
  startTime_ = engine::Time::time();
  // Set before the coroutine starts because Move clears it at its end; set afterwards, it could
  // overwrite that and leave the task Running.
  running_ = true;
  StartCoroutine(Move());
}

TaskStatus MoveToDirection::OnUpdate() { return running_ ? TaskStatus::Running : TaskStatus::Success; }

engine::Routine MoveToDirection::Move() {
  engine::Quaternion wanted = engine::Quat::LookRotation(direction_.Value());
  while (engine::Time::time() < startTime_ + time_ && !target_.Value()) {
    engine::Transform& at = transform();
    if (engine::Quat::Angle(at.rotation(), wanted) > kTurnTolerance) {
      wanted = engine::Quat::LookRotation(direction_.Value());
      // At 90 degrees per second, a frame of 0.02 s turns the pet by at most 1.8 degrees.
      at.set_rotation(engine::Quat::RotateTowards(at.rotation(), wanted, rotateSpeed_ * engine::Time::deltaTime()));
    }
    // The step follows the pet's current facing, so the path curves while it is still turning.
    at.set_position(at.position() + at.forward() * (speed_.Value() * engine::Time::deltaTime()));
    co_await engine::NextFrame{};
  }
  running_ = false;
}

}  // namespace effects
