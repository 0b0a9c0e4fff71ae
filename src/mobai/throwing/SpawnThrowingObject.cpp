/*
 * Reads its bound variables at update time and hands a single throw to ThrownShell, which creates
 * and launches the object; a throw that comes to nothing still counts as success.
 */
#include "src/mobai/throwing/SpawnThrowingObject.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/mobai/throwing/ThrownShell.h"

namespace mobai {

void SpawnThrowingObject::Load(engine::bt::TaskReader& reader) {
  reader.Field("throwingObject", throwingObject_);
  reader.Field("shootingPoint", shootingPoint_);
  reader.Field("point", point_);
  reader.Field("damage", damage_);
}

engine::bt::TaskStatus SpawnThrowingObject::OnUpdate() {
  const engine::GameObject* from = shootingPoint_.Value().get();
  // Only the position is taken from the shooting point; the rotation comes from the mob.
  const engine::Vector3 origin = from ? from->transform().position() : transform().position();
  ThrownShell::Throw(gameObject(), throwingObject_.Value(), origin, point_.Value(), damage_.Value());
  return engine::bt::TaskStatus::Success;
}

}  // namespace mobai
