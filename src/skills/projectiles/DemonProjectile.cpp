/*
 * Arms a contact check at launch, polls it on each Update against the local player's hero, and
 * disarms it at the first hit, at the end of the run or on disable. Damage is applied on the spot,
 * while the burst goes through the master client: by a direct call there, by an event from
 * elsewhere. The event carries the shot's id and its owner's view id, and OnEvent compares both
 * before it acts.
 */
#include "src/skills/projectiles/DemonProjectile.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/player/health/Health.h"
#include "src/run/GameManager.h"
#include "src/skills/projectiles/ProjectileSpeedController.h"

namespace skills {

namespace {
constexpr float kPushForward = 5000;
constexpr float kPushUp = 2000;
constexpr std::uint32_t kRngSeed = 0x5eed0d;
}  // namespace

void DemonProjectile::Awake() {
  Projectile::Awake();
  projectileSpeedController_ = GetComponent<ProjectileSpeedController>();
  realtime::RealtimeClient::Get().DeclareEvent(kExplodeAskEvent, engine::Sender::Anyone());
  static std::uint32_t made = 0;
  // The counter is shared by all instances, so shots draw different sequences: the first is seeded
  // with kRngSeed, the second with kRngSeed + 1.
  rng_ = engine::Rng(kRngSeed + made++);
}

void DemonProjectile::Run() {
  // Drawn anew at every launch. With the default range the life falls between 8 and 12, and the
  // offset between nothing and a tenth of velocity().
  SetLifetime(rng_.Range(range_.minLifeTime, range_.maxLifeTime));
  SetVelocityOffset(rng_.Range(0.0f, range_.speedCoef) * velocity());
  // The base launch also starts the speed controller, which listens to it.
  Projectile::Run();
  // Copied from the base state after its launch, so a shot that did not start is never polled.
  checking_ = isRunning();
}

void DemonProjectile::Update() {
  Projectile::Update();
  if (checking_) CheckContact();
}

void DemonProjectile::OnDisable() {
  checking_ = false;
  Projectile::OnDisable();
}

void DemonProjectile::CheckContact() {
  if (!isRunning() || !gameObject().activeInHierarchy()) {
    checking_ = false;
    return;
  }
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (!hero) return;
  engine::Physics::OverlapSphere(transform().position(), radius(), touching_, 1u << engine::PhysicsLayers::Player);
  for (engine::Collider* collider : touching_) {
    // The layer can hold other players' heroes too; only colliders in the local hero's own
    // hierarchy count.
    if (!collider || !collider->transform().IsChildOf(hero->transform())) continue;
    player::Health* health = player::Health::GetHealth(hero);
    // A dead hero does not use up the shot: the check stays armed for later frames.
    if (!health || health->isDead()) continue;
    const realtime::NetworkView* caster = owner();
    const engine::Vector3 force = transform().forward() * kPushForward + engine::Vector3(0, 1, 0) * kPushUp;
    health->Damage(hitDamage(), -1, caster ? &caster->gameObject() : nullptr, force, false, false, nullptr);
    // Disarmed here because the master's burst may come some frames later, and each Update until
    // then would hurt the hero again.
    checking_ = false;
    realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
    if (client.isMasterClient()) {
      ExplodeRPC();
    } else {
      client.RaiseEvent(kExplodeAskEvent, engine::ValueArray{ID(), caster ? caster->viewID() : -1}, true,
                        realtime::ReceiverGroup::MasterClient);
    }
    return;
  }
}

void DemonProjectile::ExplodeRPC() {
  // An ask that finds the shot no longer running is dropped, so late or repeated asks do nothing.
  if (!realtime::RealtimeClient::Get().isMasterClient() || !isRunning()) return;
  ExplodeProjectile(transform().position(), true);
}

void DemonProjectile::OnEvent(std::uint8_t code, const engine::Value& content, std::int32_t sender) {
  if (code != kExplodeAskEvent) {
    Projectile::OnEvent(code, content, sender);
    return;
  }
  const auto* list = content.as<engine::ValueArray>();
  const auto* id = list && list->size() == 2 ? (*list)[0].as<std::int32_t>() : nullptr;
  const auto* ownerView = list && list->size() == 2 ? (*list)[1].as<std::int32_t>() : nullptr;
  const realtime::NetworkView* caster = owner();
  if (id && ownerView && caster && *id == ID() && *ownerView == caster->viewID()) ExplodeRPC();
}

}  // namespace skills
