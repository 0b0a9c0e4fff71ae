/*
 * Sets off a blast around a mob and lets each client judge its own hero. StartExplosion settles
 * the damage and sends it; StartMobExplosion then checks the distance to the local player, applies
 * the damage and plays the effect. No target list is sent, so who is hit depends on positions as
 * each client sees them.
 */
#include "src/mobskills/MobExplosion.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/audio/AudioManager.h"
#include "realtime/NetworkView.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobskills/MobSkillCast.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/GameManager.h"

namespace mobskills {

void MobExplosion::BindMethods(engine::MethodTable& t) {
  t.Rpc("StartMobExplosion", &MobExplosion::StartMobExplosion, engine::Sender::Owner());
}

void MobExplosion::StartExplosion() {
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) return;
  // The mob form even on a boss.
  const std::int32_t damage = player::PlayerParams::GetMobDefaultDamage(values_.damage);
  view->RPC<&MobExplosion::StartMobExplosion>(realtime::RpcTarget::All, damage);
}

void MobExplosion::StartMobExplosion(std::int32_t damage) {
  if (MobSkillCast::IsPauseDelay()) return;
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  auto* health = hero ? hero->GetComponent<player::PlayerHealth>() : nullptr;
  // The edge counts: with a radius of 3, a hero exactly 3 away is hit.
  if (health && glm::distance(hero->transform().position(), transform().position()) <= values_.radius) {
    health->Damage(damage, -1, &gameObject(), engine::Vector3(0), false, false, nullptr);
  }
  // Comes after the damage, so a blast without an effect still hurts.
  if (values_.explosionFx.empty()) return;
  if (engine::GameObject* fx = core::PoolsManager::Inst(values_.explosionFx, transform().position(), transform().rotation())) {
    // The sound depends on the effect having been made and plays where it stands.
    if (!values_.soundName.empty() && engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt(values_.soundName, fx->transform().position());
    // The delay lets the effect show before it returns to the pool.
    core::PoolsManager::Despawn(fx, kFxSeconds);
  }
}

}  // namespace mobskills
