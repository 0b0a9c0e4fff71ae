#include "src/effects/kinds/SpreadBuffEffect.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "src/effects/buffs/BuffBase.h"

namespace effects {

void SpreadBuffEffect::Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject,
                             engine::GameObject* owner, const std::any& data) const {
  if (!buff) return;
  for (engine::Collider* collider :
       engine::Physics::OverlapSphere(affectedObject.transform().position(), spreadRadius, layer)) {
    if (!collider->enabled() || &collider->gameObject() == &affectedObject) continue;
    BuffBase::AddBuff(*buff, collider->gameObject(), affectingObject, owner, data);
  }
}

}  // namespace effects
