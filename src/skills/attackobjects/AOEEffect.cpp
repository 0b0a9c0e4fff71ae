#include "src/skills/attackobjects/AOEEffect.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/GameEffects.h"

namespace skills {

void AOEEffect::InflictEffect() {
  const effects::GameEffect* effect = effects::GameEffects::Get().Find(gameEffect_);
  if (!effect) {
    engine::Log::Error("AOEEffect: no effect " + gameEffect_);
    return;
  }
  engine::Physics::OverlapSphere(transform().position(), radius_, found_, layerMask_);
  // Removal waits for the frame's end, so the colliders found stay valid while the effects run.
  for (engine::Collider* collider : found_) {
    effect->Apply(collider->gameObject(), &gameObject(), owner_.get(), {});
  }
}

}  // namespace skills
