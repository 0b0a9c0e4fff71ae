/*
 * Hands a linked effect to the target's ProjectileEffects. LinkEffects has to run before Apply,
 * since an effect without a link adds nothing.
 */
#include "src/core/data/AddProjectileEffect.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "src/core/data/GameEffects.h"
#include "src/player/hero/ProjectileEffects.h"

namespace effects {

void AddProjectileEffect::LinkEffects(const engine::DataReader& entry, const GameEffects& effects) {
  // Keeps a pointer, not a copy, so the linked effect must stay alive as long as this one.
  linked_ = &effects.Ref(entry, "gameEffect", *this);
}

void AddProjectileEffect::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject*,
                                const std::any&) const {
  auto* carried = affectedObject.GetComponent<player::ProjectileEffects>();
  if (!carried) {
    engine::Log::Error("AddProjectileEffect " + name + ": " + affectedObject.name() + " has no projectile effects");
    return;
  }
  if (linked_) carried->AddEffect(*linked_);
}

}  // namespace effects
