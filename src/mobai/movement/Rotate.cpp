/*
 * Reads the yaw, adds the loaded angle and writes it back without pitch or roll.
 */
#include "src/mobai/movement/Rotate.h"

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"

namespace mobai {

void Rotate::Load(engine::bt::TaskReader& reader) { reader.Field("angle", angle_); }

engine::bt::TaskStatus Rotate::OnUpdate() {
  float yaw = engine::Quat::EulerAngles(transform().rotation()).y;
  // A yaw of -90 becomes 270, so an angle of 30 gives 300.
  if (yaw < 0) yaw += 360.0f;
  transform().set_rotation(engine::Quat::Euler(0, yaw + angle_, 0));
  return engine::bt::TaskStatus::Success;
}

}  // namespace mobai
