/*
 * Computes an area skill's damage and push force, looks up its effect, spawns timed visual effects
 * and sets off the blast on the level. No state is kept between calls.
 */
#include "src/skills/area/AreaSkillRules.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "src/core/data/GameEffects.h"
#include "realtime/NetworkView.h"
#include "src/core/data/SkillDescription.h"
#include "src/core/pools/PoolsManager.h"
#include "src/dungeon/props/DestroyingController.h"
#include "src/player/stats/PlayerParams.h"

namespace skills {

std::int32_t AreaSkillRules::Damage(std::int32_t damage, float damageCoef, const engine::GameObject& hero) {
  const player::PlayerParams* params = player::PlayerParams::GetPlayerParams(&hero);
  const float power = params ? params->skillPower.GetValue() : 0.0f;
  // The bonus is cut toward zero before it is added: damage 100, coefficient 0.5 and power 25 give
  // 100 + 12 = 112. A hero without parameters adds nothing.
  return damage + static_cast<std::int32_t>(damageCoef * power);
}

engine::Vector3 AreaSkillRules::PushForce(const engine::GameObject& hero) {
  return hero.transform().forward() * 8000.0f + engine::Vector3(0, 5000.0f, 0);
}

// Both an empty and an unknown name give null, but only the unknown one is logged.
const effects::GameEffect* AreaSkillRules::Effect(const std::string& name, std::string_view skill) {
  if (name.empty()) return nullptr;
  const effects::GameEffect* effect = effects::GameEffects::Get().Find(name);
  if (!effect) engine::Log::Error(std::string(skill) + ": no effect " + name);
  return effect;
}

void AreaSkillRules::SpawnFx(const std::string& fx, engine::Vector3 position, engine::Quaternion rotation, float seconds) {
  if (fx.empty()) return;
  if (engine::GameObject* spawned = core::PoolsManager::Inst(fx, position, rotation)) core::PoolsManager::Despawn(spawned, seconds);
}

void AreaSkillRules::DestroyLevel(const SkillDescription& description, engine::Vector3 position, const realtime::NetworkView* hero) {
  // Only the client that owns the hero sets off the blast, so copies of the hero on other clients
  // do not repeat it.
  if (!hero || !hero->isMine() || description.explodeAreaRadius <= 0.0f) return;
  dungeon::DestroyingController::Get().ExplodeArea(position, description.explodeAreaRadius, description.explodeAreaForce,
                                                   description.explodeAreaPeaceRadius, description.explodeAreaPeaceForce);
}

}  // namespace skills
