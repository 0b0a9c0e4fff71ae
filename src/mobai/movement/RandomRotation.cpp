/*
 * Draws a new yaw between 0 and 360 degrees on each update, discarding any pitch and roll.
 */
#include "src/mobai/movement/RandomRotation.h"

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Random.h"
#include "engine/Transform.h"

namespace mobai {

engine::bt::TaskStatus RandomRotation::OnUpdate() {
  transform().set_rotation(engine::Quat::Euler(0, engine::Random::Range(0.0f, 360.0f), 0));
  return engine::bt::TaskStatus::Success;
}

}  // namespace mobai
