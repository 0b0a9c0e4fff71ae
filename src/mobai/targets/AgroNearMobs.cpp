/*
 * Measures every object tagged "Mob" against the position of go and sends an event to the trees of
 * the near ones.
 */
#include "src/mobai/targets/AgroNearMobs.h"

#include <glm/gtx/norm.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TaskReader.h"

namespace mobai {

using engine::bt::TaskStatus;

void AgroNearMobs::Load(engine::bt::TaskReader& reader) {
  reader.Field("go", go_);
  reader.Field("radius", radius_);
}

void AgroNearMobs::OnAwake() {
  // Squared once on waking, so a later change of the shared radius has no effect.
  radiusSquared_ = radius_.Value() * radius_.Value();
}

TaskStatus AgroNearMobs::OnUpdate() {
  const engine::GameObject* center = go_.Value().get();
  if (!center) return TaskStatus::Success;
  const engine::Vector3 point = center->transform().position();
  for (engine::GameObject* mob : engine::GameObject::FindGameObjectsWithTag("Mob")) {
    // The bound is strict: with radius 5 a mob exactly 5 away gives 25 < 25 and is skipped.
    if (!(glm::distance2(mob->transform().position(), point) < static_cast<float>(radiusSquared_))) continue;
    if (auto* tree = mob->GetComponent<engine::bt::BehaviourTree>()) tree->SendEvent("Agro");
  }
  return TaskStatus::Success;
}

}  // namespace mobai
