/*
 * Runs a thrown ball's effects and damage from two events of the ThrowingObjectController beside
 * it. OnRun shows the ball and places the alert zone at the drop point; OnLanded works out the
 * damage, calls ExplodeRPC and starts the delayed removal. alertZoneGo_ carries the zone from
 * flight to blast, and OnDestroy gives it back if the ball goes before landing.
 */
#include "src/mobskills/CannonBallController.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Transform.h"
#include "engine/audio/AudioManager.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/pools/PoolsManager.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/settings/fx/ParticleController.h"
#include "src/skills/attackobjects/HeroesInReach.h"
#include "src/skills/attackobjects/ThrowingObjectController.h"

namespace mobskills {

namespace {
const engine::Quaternion kBallUnturned(1, 0, 0, 0);

// An empty sound name or a missing audio manager just means silence.
void PlayOnBall(const std::string& sound, engine::Transform& on) {
  if (!sound.empty() && engine::AudioManager::Exists()) engine::AudioManager::Get().Play(sound, &on);
}
}  // namespace

void CannonBallController::Setup(Look look) {
  look_ = std::move(look);
  // Kept as a Ref as well, because the raw pointer in Look cannot tell when the model is gone;
  // later steps use only model_.
  model_ = look_.model;
}

void CannonBallController::Awake() {
  auto* thrower = GetComponent<skills::ThrowingObjectController>();
  if (!thrower) return;
  runListener_ = thrower->onRun().Subscribe([this] { OnRun(); });
  landedListener_ = thrower->onLanded().Subscribe([this] { OnLanded(); });
}

void CannonBallController::OnDestroy() {
  // The listeners capture this, so they must not outlive the component. The thrower may already be
  // gone, hence the new lookup.
  if (auto* thrower = GetComponent<skills::ThrowingObjectController>()) {
    thrower->onRun().Unsubscribe(runListener_);
    thrower->onLanded().Unsubscribe(landedListener_);
  }
  runListener_ = landedListener_ = 0;
  if (engine::GameObject* zone = alertZoneGo_.get()) core::PoolsManager::Despawn(zone);
}

void CannonBallController::OnRun() {
  // OnLanded hides the model, so each run has to show it again.
  if (engine::GameObject* model = model_.get()) model->SetActive(true);
  PlayOnBall(look_.shootSound, transform());
  const auto* thrower = GetComponent<skills::ThrowingObjectController>();
  engine::GameObject* owner = thrower ? thrower->owner() : nullptr;
  particleController_ = owner ? owner->GetComponent<settings::ParticleController>() : nullptr;
  if (settings::ParticleController* particles = particleController_.get()) particles->EnablePaticles();
  if (!look_.alertZone.empty() && thrower) alertZoneGo_ = core::PoolsManager::Inst(look_.alertZone, thrower->dropPoint(), kBallUnturned);
}

void CannonBallController::OnLanded() {
  engine::Vector3 point = transform().position();
  // A landing at y -0.4 blasts at 0.25, while one at 0.1 stays where it is.
  if (point.y < 0) point.y = kFloorHeight;
  const auto* thrower = GetComponent<skills::ThrowingObjectController>();
  const engine::GameObject* owner = thrower ? thrower->owner() : nullptr;
  const auto* params = owner ? owner->GetComponent<player::PlayerParams>() : nullptr;
  // Skill power is cut to a whole number: damage 100 with power 35.9 makes 135. Without an owner
  // or its params the ball deals its own damage alone.
  const int power = params ? static_cast<int>(params->skillPower.GetValue()) : 0;
  // A direct local call, not sent over the network.
  ExplodeRPC(point, look_.damage + power);
  if (engine::GameObject* model = model_.get()) model->SetActive(false);
  StartCoroutine(RemoveLater());
}

void CannonBallController::ExplodeRPC(engine::Vector3 point, int damage) {
  if (settings::ParticleController* particles = particleController_.get()) particles->DisableParticles();
  if (!look_.explosionFx.empty()) {
    if (engine::GameObject* fx = core::PoolsManager::Inst(look_.explosionFx, point, kBallUnturned)) {
      PlayOnBall(look_.exlodeSound, fx->transform());
      // The effect is a pooled object apart from the ball, so its 3 seconds can outlast the ball's
      // removal after 2.
      core::PoolsManager::Despawn(fx, kBlastSeconds);
    }
  }
  const auto* thrower = GetComponent<skills::ThrowingObjectController>();
  engine::GameObject* owner = thrower ? thrower->owner() : nullptr;
  const engine::Vector3 force = transform().forward() * 5000.0f + engine::Vector3(0, 2000.0f, 0);
  if (player::PlayerHealth* hero = skills::HeroesInReach::LocalHero(point, look_.damageRadius); hero && !hero->isDead()) {
    hero->Damage(damage, -1, owner, force, false, false, nullptr);
  }
  for (player::PlayerHealth* bot : skills::HeroesInReach::Bots(point, look_.damageRadius)) {
    bot->Damage(damage, -1, owner, force, false, false, nullptr);
  }
  auto& client = realtime::RealtimeClient::Get();
  // Only the master creates the void zone, since a scene object is shared by the room and each
  // client would otherwise add its own.
  if (!look_.voidZone.empty() && client.isMasterClient()) client.InstantiateSceneObject(look_.voidZone, point, kBallUnturned);
  if (engine::GameObject* zone = alertZoneGo_.get()) core::PoolsManager::Despawn(zone);
  // Cleared so that OnDestroy does not despawn the same pooled zone twice.
  alertZoneGo_.reset();
}

engine::Routine CannonBallController::RemoveLater() {
  co_await engine::WaitForSeconds{kRemoveDelay};
  auto* view = GetComponent<realtime::NetworkView>();
  // The role is checked after the wait, so whoever is master by then removes the ball.
  if (view && realtime::RealtimeClient::Get().isMasterClient()) realtime::RealtimeClient::Get().Destroy(*view);
}

}  // namespace mobskills
