/*
 * Passes a hit on to one linked effect when the projectile's roll is within chance. LinkEffects
 * must have set the link before Apply can do anything; with applyFx set, the landing goes through
 * the ShowThenApply coroutine instead of happening at once.
 */
#include "src/core/data/ChanceApplyEffect.h"

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/data/GameEffects.h"
#include "src/run/GameManager.h"
#include "src/skills/projectiles/ProjectileHitArgs.h"

namespace effects {

namespace {

// The effect shows, sounds, then lands, a quarter second apart; a target gone meanwhile gets nothing.
engine::Routine ShowThenApply(const ChanceApplyEffect* chance, const GameEffect* effect,
                              engine::Ref<engine::GameObject> target, engine::Ref<engine::GameObject> affecting,
                              engine::Ref<engine::GameObject> owner, std::any data) {
  if (engine::GameObject* at = target.get()) chance->SpawnFx(*at);
  co_await engine::WaitForSeconds{0.125f};
  chance->PlaySound();
  co_await engine::WaitForSeconds{0.125f};
  if (engine::GameObject* at = target.get()) effect->Apply(*at, affecting.get(), owner.get(), data);
}

}  // namespace

void ChanceApplyEffect::LinkEffects(const engine::DataReader& entry, const GameEffects& effects) {
  linked_ = &effects.Ref(entry, "gameEffect", *this);
}

void ChanceApplyEffect::Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject,
                              engine::GameObject* owner, const std::any& data) const {
  const auto* hit = std::any_cast<skills::ProjectileHitArgs>(&data);
  // The roll comes with the projectile and is not drawn here. With chance 0.3 a roll of 0.25 or
  // 0.3 lands and 0.31 does not; without projectile data the roll is 0.
  const float roll = hit ? hit->roll : 0;
  if (!linked_ || roll > chance) return;
  if (applyFx.empty()) {
    linked_->Apply(affectedObject, affectingObject, owner, data);
    return;
  }
  // The coroutine outlives this call, so it takes data by value and the objects as Refs. It keeps
  // this effect and the linked one as plain pointers, so both must outlast the wait.
  run::GameManager::Get().StartCoroutine(ShowThenApply(this, linked_, &affectedObject, affectingObject, owner, data));
}

}  // namespace effects
