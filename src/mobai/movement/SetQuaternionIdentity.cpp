/*
 * Overwrites pitch, yaw and roll together with the identity rotation in a single update.
 */
#include "src/mobai/movement/SetQuaternionIdentity.h"

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Transform.h"

namespace mobai {

engine::bt::TaskStatus SetQuaternionIdentity::OnUpdate() {
  transform().set_rotation(engine::Quat::identity());
  return engine::bt::TaskStatus::Success;
}

}  // namespace mobai
