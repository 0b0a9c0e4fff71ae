/*
 * Looks the buff up once, then adds it to the objects found by a sphere query around the target.
 * An unknown buff is logged and stops the effect before the query.
 */
#include "src/core/data/SpreadBuffEffect.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "src/effects/buffs/BuffAssets.h"
#include "src/effects/buffs/BuffBase.h"

namespace effects {

void SpreadBuffEffect::Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject,
                             engine::GameObject* owner, const std::any& data) const {
  const BuffBase* given = BuffAssets::Get().Find(buff);
  if (!given) {
    engine::Log::Error("SpreadBuffEffect " + name + ": no buff named \"" + buff + "\"");
    return;
  }
  for (engine::Collider* collider :
       engine::Physics::OverlapSphere(affectedObject.transform().position(), spreadRadius, layer)) {
    // The target lies at the sphere's centre, so it has to be skipped by address.
    if (!collider->enabled() || &collider->gameObject() == &affectedObject) continue;
    BuffBase::AddBuff(*given, collider->gameObject(), affectingObject, owner, data);
  }
}

}  // namespace effects
