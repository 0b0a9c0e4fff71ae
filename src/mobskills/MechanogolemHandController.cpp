/*
 * Flies a detached hand out and back on each client at the master's orders: SetMechanogolem,
 * Launch and SummonBack send RPCs, and their handlers do the work locally. FlyOut moves the hand
 * forward until it meets a wall, then starts the shooter; FlyBack brings it to the boss's hand
 * model and emits onHandReturn_. flight_ holds the current flight, and each new flight cancels the
 * one before. SetMechanogolem belongs first, since it supplies the boss named as the source of
 * damage and the model to return to.
 */
#include "src/mobskills/MechanogolemHandController.h"

#include <string>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Transform.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/PlayingSound.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobskills/HandProjectileShootController.h"
#include "src/mobskills/MechanogolemHandsController.h"
#include "src/player/health/Health.h"
#include "src/player/health/PlayerHealth.h"
#include "src/skills/projectiles/PhysicsExt.h"

namespace mobskills {

using engine::Vector3;

void MechanogolemHandController::BindMethods(engine::MethodTable& t) {
  t.Rpc("SetMechanogolemRPC", &MechanogolemHandController::SetMechanogolemRPC, engine::Sender::Master());
  t.Rpc("LaunchRPC", &MechanogolemHandController::LaunchRPC, engine::Sender::Master());
  t.Rpc("SummonBackRPC", &MechanogolemHandController::SummonBackRPC, engine::Sender::Master());
}

void MechanogolemHandController::Set(Values values, engine::ParticleSystem* particles) {
  values_ = std::move(values);
  particles_ = particles;
}

void MechanogolemHandController::Awake() { shootController_ = GetComponent<HandProjectileShootController>(); }

void MechanogolemHandController::OnDestroy() {
  // The boss can outlive the hand, and its death handler captures this.
  Unwatch();
  if (engine::PlayingSound* sound = flySoundAo_.get()) sound->Stop();
}

// The boss travels as a view ID, which each client resolves to its own copy of the object.
void MechanogolemHandController::SetMechanogolem(std::int32_t bossViewId) {
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&MechanogolemHandController::SetMechanogolemRPC>(realtime::RpcTarget::All, bossViewId);
  }
}

void MechanogolemHandController::Launch() {
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&MechanogolemHandController::LaunchRPC>(realtime::RpcTarget::All);
}

void MechanogolemHandController::SummonBack() {
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&MechanogolemHandController::SummonBackRPC>(realtime::RpcTarget::All);
  }
}

void MechanogolemHandController::SetMechanogolemRPC(std::int32_t bossViewId) {
  realtime::NetworkView* bossView = realtime::RealtimeClient::Get().FindView(bossViewId);
  if (!bossView) {
    engine::Log::Error("hand " + gameObject().name() + ": no boss " + std::to_string(bossViewId) + "; it flies without one");
    return;
  }
  // Ends the watch on an earlier boss first, so a repeated order does not leave two subscriptions.
  Unwatch();
  mechanogolem_ = &bossView->gameObject();
  bossHealth_ = bossView->GetComponent<player::Health>();
  if (player::Health* health = bossHealth_.get()) {
    bossDieListener_ = health->onDie.Subscribe([this](player::Health*, Vector3) { OnMechanogolemDie(); });
  }
  const auto* hands = bossView->GetComponent<MechanogolemHandsController>();
  // FlyBack homes in on this model; when it is null, the hand counts as arrived at once.
  handModel_ = hands ? hands->hand(values_.isRightHand) : nullptr;
}

void MechanogolemHandController::LaunchRPC() {
  if (engine::ParticleSystem* particles = particles_.get()) particles->Play();
  if (!values_.flySound.empty() && engine::AudioManager::Exists()) {
    flySoundAo_ = engine::AudioManager::Get().Play(values_.flySound, &transform());
  }
  // Lets the player struck last be hurt again on a new launch. SummonBackRPC leaves it set, so
  // that player is passed over on the way back until someone else is struck.
  lastPlayerHit_ = nullptr;
  StopFlight();
  flight_ = StartCoroutine(FlyOut());
}

void MechanogolemHandController::SummonBackRPC() {
  // Firing ends before the hand starts to move, so no volley leaves it on the way home.
  if (HandProjectileShootController* shooter = shootController_.get()) shooter->StopShoot();
  StopFlight();
  flight_ = StartCoroutine(FlyBack());
}

void MechanogolemHandController::Hit(engine::GameObject& struck) {
  // The sweep can meet the same body on several frames, and this makes them one hit. Only the last
  // body is remembered: meeting A, B and A again counts A twice.
  if (lastPlayerHit_.get() == &struck) return;
  // Each client hurts its own hero only; bots are spared.
  player::PlayerHealth* own = player::PlayerHealth::GetCurrentPlayerHealth();
  if (own && &own->gameObject() == &struck) {
    const Vector3 force = transform().forward() * 5000.0f + Vector3(0, 2000.0f, 0);
    own->Damage(values_.damage, -1, mechanogolem_.get(), force, false, false, nullptr);
  }
  // Recorded even when no damage was dealt here, as with another client's hero.
  lastPlayerHit_ = &struck;
}

engine::Routine MechanogolemHandController::FlyOut() {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  double last = client.time();
  const std::uint32_t mask = (1u << engine::PhysicsLayers::Walls) | (1u << engine::PhysicsLayers::Player) |
                             (1u << engine::PhysicsLayers::Default);
  flying_ = true;
  while (flying_) {
    const double now = client.time();
    // The step follows the client's clock, so a slow frame gives a longer step: at speed 20, 0.05
    // seconds is 1 unit. The times are subtracted as doubles and only the small difference becomes
    // a float, which keeps its precision.
    const float step = values_.flySpeed * static_cast<float>(now - last);
    last = now;
    const Vector3 forward = transform().forward();
    engine::RaycastHit hit;
    // The sweep is as long as this frame's step, so a fast hand cannot jump over a thin wall
    // between two frames.
    if (skills::PhysicsExt::SphereCast(transform().position(), kCastRadius, forward, hit, step, mask,
                                       engine::QueryTriggerInteraction::Ignore)) {
      engine::GameObject& struck = hit.collider->gameObject();
      if (struck.layer() == engine::PhysicsLayers::Walls || struck.layer() == engine::PhysicsLayers::Default) {
        // The loop ends only at its next check, so the hand still makes this frame's full step and
        // comes to rest at or in the wall.
        flying_ = false;
      } else if (struck.layer() == engine::PhysicsLayers::Player) {
        Hit(struck);
      }
    }
    transform().set_position(transform().position() + forward * step);
    co_await engine::NextFrame{};
  }
  if (engine::PlayingSound* sound = flySoundAo_.get()) sound->FadeOut(kFlySoundFade);
  if (!values_.hitSound.empty() && engine::AudioManager::Exists()) {
    engine::AudioManager::Get().PlayAt(values_.hitSound, transform().position());
  }
  if (engine::ParticleSystem* particles = particles_.get()) particles->Stop();
  // This coroutine is about to end by itself, so a later StopFlight has nothing to stop.
  flight_ = {};
  // Reached on each client that flew the hand; StartShoot itself does nothing away from the
  // master.
  if (HandProjectileShootController* shooter = shootController_.get()) shooter->StartShoot(mechanogolem_.get());
}

engine::Routine MechanogolemHandController::FlyBack() {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  double last = client.time();
  // With only players in the mask, walls do not stop the hand on its way back.
  const std::uint32_t mask = 1u << engine::PhysicsLayers::Player;
  // Measured anew on each call because the model can move with the boss. A missing model gives a
  // zero vector, so the distance becomes 0 and the flight ends.
  const auto toModel = [this] {
    const engine::GameObject* model = handModel_.get();
    return model ? model->transform().position() - transform().position() : Vector3(0);
  };
  float distance = glm::length(toModel());
  while (distance > kArrived) {
    const Vector3 direction = toModel() / distance;
    const double now = client.time();
    const float step = values_.backFlySpeed * static_cast<float>(now - last);
    last = now;
    engine::RaycastHit hit;
    if (skills::PhysicsExt::SphereCast(transform().position(), kCastRadius, direction, hit, step, mask,
                                       engine::QueryTriggerInteraction::Ignore)) {
      Hit(hit.collider->gameObject());
    }
    transform().set_position(transform().position() + direction * step);
    distance = glm::length(toModel());
    co_await engine::NextFrame{};
  }
  // Cleared before the event, so a listener that launches the hand again does not have its new
  // flight handle wiped.
  flight_ = {};
  onHandReturn_.Emit(this);
}

void MechanogolemHandController::OnMechanogolemDie() {
  Unwatch();
  // Only the shooting ends with the boss; a flight under way carries on.
  if (HandProjectileShootController* shooter = shootController_.get()) shooter->StopShoot();
}

void MechanogolemHandController::StopFlight() {
  if (flight_) StopCoroutine(flight_);
  flight_ = {};
  // A cancelled FlyOut never gets to lower this flag itself.
  flying_ = false;
}

void MechanogolemHandController::Unwatch() {
  // Can be called repeatedly: once bossHealth_ is null, the unsubscribe is skipped.
  if (player::Health* health = bossHealth_.get()) health->onDie.Unsubscribe(bossDieListener_);
  bossHealth_ = nullptr;
  bossDieListener_ = 0;
}

}  // namespace mobskills
