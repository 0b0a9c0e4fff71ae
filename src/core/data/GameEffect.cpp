/*
 * Supplies what the effect kinds share: an application and a link step that do nothing unless a
 * kind overrides them, and the helpers for the visual and the sound.
 */
#include "src/core/data/GameEffect.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioManager.h"
#include "src/core/pools/PoolsManager.h"

namespace effects {

void GameEffect::Apply(engine::GameObject&, engine::GameObject*, engine::GameObject*, const std::any&) const {}

void GameEffect::LinkEffects(const engine::DataReader&, const GameEffects&) {}

void GameEffect::SpawnFx(const engine::GameObject& target) const {
  if (applyFx.empty()) return;
  if (engine::GameObject* fx = core::PoolsManager::Inst(applyFx, target.transform().position(), target.transform().rotation())) {
    // Requested at once with the lifetime as the delay, because nothing here keeps fx for later.
    core::PoolsManager::Despawn(fx, fxLifeTime);
  }
}

void GameEffect::PlaySound() const {
  if (!applySound.empty()) engine::AudioManager::Get().Play(applySound);
}

}  // namespace effects
