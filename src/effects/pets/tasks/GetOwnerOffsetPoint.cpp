/*
 * Computes two unit directions on the ground for the pet, one straight to its owner and one to a
 * point off to the owner's side, and publishes them through shared variables.
 */
#include "src/effects/pets/tasks/GetOwnerOffsetPoint.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"

namespace effects {
namespace {
// A near-zero vector gives zero instead of a division by almost nothing, as when pet and owner
// share a spot.
engine::Vector3 OffsetPointNormalized(engine::Vector3 v) {
  const float length = glm::length(v);
  return length > 0.00001f ? v / length : engine::Vector3(0);
}
}  // namespace

using engine::bt::TaskStatus;

void GetOwnerOffsetPoint::Load(engine::bt::TaskReader& reader) {
  reader.Field("owner", owner_);
  reader.Field("directionToOwner", directionToOwner_);
  reader.Field("directionToMove", directionToMove_);
  reader.Field("leftPoint", leftPoint_);
  reader.Field("rightPoint", rightPoint_);
}

TaskStatus GetOwnerOffsetPoint::OnUpdate() {
  const engine::GameObject* owner = owner_.Value().get();
  // Without an owner both directions keep their earlier values.
  if (!owner) return TaskStatus::Success;
  const engine::Vector3 pet = transform().position();
  const engine::Vector3 at = owner->transform().position();
  // Directions stay on the ground: the pet's height only lifts the point beside the owner.
  const engine::Vector3 d(at.x - pet.x, 0, at.z - pet.z);
  directionToOwner_.SetValue(OffsetPointNormalized(d));
  if (engine::Random::Range(-1.0f, 1.0f) > 0) {
    leftPoint_ = 1;
    rightPoint_ = -1;
  } else {
    leftPoint_ = -1;
    rightPoint_ = 1;
  }
  // Swapping x and z with opposite signs gives a right angle to d. With the pet at the origin, the
  // owner at (0, 0, 10) and leftPoint_ 1, the point is (8, 0, 10).
  const engine::Vector3 p(at.x + kSideShare * static_cast<float>(leftPoint_) * d.z, pet.y,
                          at.z + kSideShare * static_cast<float>(rightPoint_) * d.x);
  directionToMove_.SetValue(OffsetPointNormalized(p - pet));
  return TaskStatus::Success;
}

}  // namespace effects
