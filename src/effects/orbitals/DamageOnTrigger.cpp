/*
 * Turns a touch between a burning ball and a mob into damage with a push away from the ball. Set
 * supplies the hero, its parameters and the coefficient; until then the references are empty and
 * touches do nothing.
 */
#include "src/effects/orbitals/DamageOnTrigger.h"

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/BotsController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/GameManager.h"

namespace effects {

void DamageOnTrigger::Set(player::PlayerParams* playerParams, std::int32_t playerViewID, engine::GameObject* damager,
                          float damageCoef) {
  playerParams_ = engine::Ref<player::PlayerParams>(playerParams);
  playerViewID_ = playerViewID;
  damager_ = engine::Ref<engine::GameObject>(damager);
  damageCoef_ = damageCoef;
}

void DamageOnTrigger::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().layer() != engine::PhysicsLayers::Mob) return;
  engine::GameObject* damager = damager_.get();
  const player::PlayerParams* params = playerParams_.get();
  if (!damager || !params) return;
  const bool decides = bots::BotsController::IsBot(damager) ? realtime::RealtimeClient::Get().isMasterClient()
                                                            : run::GameManager::Get().GetCurrentPlayer() == damager;
  if (!decides) return;
  // The touched collider may sit on a child of the mob, so the health is searched upwards.
  auto* mob = other.gameObject().GetComponentInParent<player::MobHealth>();
  if (!mob || mob->isDead()) return;
  const engine::Vector3 apart = mob->transform().position() - transform().position();
  const float length = glm::length(apart);
  // The push has fixed strength whatever the distance: an offset of (3, 0, 4) has length 5 and
  // gives (600, 0, 800). Nearly equal positions give no push, which avoids dividing by zero.
  const engine::Vector3 force = length > 0.00001f ? apart / length * kPush : engine::Vector3(0);
  // The cast drops the fraction: skill power 37.5 times 0.5 is sent as 18.
  mob->SendDamage(static_cast<int>(params->skillPower.GetValue() * damageCoef_), playerViewID_, force);
}

}  // namespace effects
