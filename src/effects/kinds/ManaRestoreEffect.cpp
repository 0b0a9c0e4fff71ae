/*
 * Restores a share of the target's maximum mana: at manaPercent 0.25, a maximum of 80 gives 20. A
 * target without mana is logged and shows no effect.
 */
#include "src/core/data/ManaRestoreEffect.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "src/player/hero/SecondRes.h"

namespace effects {

void ManaRestoreEffect::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject*,
                              const std::any&) const {
  auto* mana = affectedObject.GetComponent<player::SecondRes>();
  if (!mana) {
    engine::Log::Error("ManaRestoreEffect: " + affectedObject.name() + " has no mana");
    return;
  }
  SpawnFx(affectedObject);
  mana->RestoreMana(mana->maxValue() * manaPercent);
}

}  // namespace effects
