/*
 * Flies a group of child bodies as one shape: the root moves forward, its first child turns, and
 * the bodies may drift outward. Awake collects the bodies once, and Run places them, registers a
 * record for each with MobsProjectiles and starts Appear, which shows them one by one before
 * movement and hits begin. A body that touches something is hidden and deals its damage in Strike.
 * Despawning or destroying the shape takes the records out again.
 */
#include "src/skills/projectiles/ProjectileShape.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/BotsController.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobskills/MobsProjectiles.h"
#include "src/player/health/PlayerHealth.h"
#include "src/run/GameManager.h"
#include "src/skills/attackobjects/HeroesInReach.h"

namespace skills {

void ProjectileShape::BindMethods(engine::MethodTable& t) { t.Method("OnDespawned", &ProjectileShape::OnDespawned); }

void ProjectileShape::Awake() {
  using engine::PhysicsLayers;
  // Walls and default geometry are in the mask because they use up a body just as a player does,
  // though only players and bots are hurt.
  layerMask_ = (1u << PhysicsLayers::Player) | (1u << PhysicsLayers::Default) | (1u << PhysicsLayers::Walls);
  if (transform().childCount() == 0) return;
  const engine::Transform& content = transform().GetChild(0);
  for (int i = 0; i < content.childCount(); ++i) {
    engine::Transform& body = content.GetChild(i);
    projectiles_.emplace_back(&body.gameObject());
    startPositions_.push_back(body.localPosition());
  }
  // Run hands out pointers to these elements, so the vector must not be resized while the records
  // are registered.
  projectilesData_.resize(projectiles_.size());
}

void ProjectileShape::Run() {
  StopAllCoroutines();
  // A second Run without a despawn in between would otherwise register the same records twice.
  Unregister();
  const engine::Vector3 forward = transform().forward();
  for (std::size_t i = 0; i < projectiles_.size(); ++i) {
    engine::GameObject* body = projectiles_[i].get();
    if (!body) continue;
    // Scaled from the position saved in Awake, not the current one, which expansion may have
    // changed. A body saved at (0, 0, 1) with radius 3 starts at (0, 0, 3).
    body->transform().set_localPosition(startPositions_[i] * flight_.radius);
    projectilesData_[i].position = body->transform().position();
    projectilesData_[i].direction = forward;
    mobskills::MobsProjectiles::AddProjectile(&projectilesData_[i]);
  }
  registered_ = true;
  isActive_ = false;
  position_ = transform().position();
  yRotation_ = 0;
  StartCoroutine(Appear());
}

// The delay follows each body, the last included, so four bodies at 0.5 s start moving after 2 s.
// The lifetime counts from that moment, not from Run.
engine::Routine ProjectileShape::Appear() {
  for (const engine::Ref<engine::GameObject>& body : projectiles_) {
    if (engine::GameObject* b = body.get()) b->SetActive(false);
  }
  for (const engine::Ref<engine::GameObject>& body : projectiles_) {
    if (engine::GameObject* b = body.get()) b->SetActive(true);
    co_await engine::WaitForSeconds{flight_.apperDelay};
  }
  isActive_ = true;
  co_await engine::WaitForSeconds{flight_.lifetTime};
  core::PoolsManager::DespawnOrDestroy(gameObject());
}

void ProjectileShape::Update() {
  // Bodies already shown while others still appear neither move nor hit.
  if (!isActive_) return;
  const float dt = engine::Time::deltaTime();
  for (std::size_t i = 0; i < projectiles_.size(); ++i) {
    engine::GameObject* body = projectiles_[i].get();
    if (!body || !body->activeSelf()) continue;
    Strike(*body);
    projectilesData_[i].position = body->transform().position();
  }
  engine::Vector3 forward = transform().forward();
  forward.y = 0;
  // A root facing straight up or down has no flat direction; normalizing it would divide by zero,
  // so the shape then stays in place.
  if (glm::dot(forward, forward) > 0) forward = glm::normalize(forward);
  position_ += forward * flight_.velocity * dt;
  // The height is set anew each frame, so the shape flies level whatever height it was started at.
  position_.y = kHeight;
  transform().set_position(position_);
  yRotation_ += flight_.rotateSpeed * dt;
  if (transform().childCount() > 0) transform().GetChild(0).set_localRotation(engine::Quat::Euler(0, yRotation_, 0));
  if (flight_.expansionSpeed == 0) return;
  for (std::size_t i = 0; i < projectiles_.size(); ++i) {
    engine::GameObject* body = projectiles_[i].get();
    if (!body) continue;
    engine::Transform& t = body->transform();
    const engine::Vector3 local = t.localPosition();
    const float length = std::sqrt(glm::dot(local, local));
    // Moves the body along its own line from the centre: at 2 units out, speed 1 and a frame of
    // 0.1 s, it ends at 2.1. A body exactly at the centre has no such line and stays.
    if (length > 0) t.set_localPosition(local + local / length * flight_.expansionSpeed * dt);
    projectilesData_[i].position = t.position();
  }
}

void ProjectileShape::Strike(engine::GameObject& body) {
  const engine::Vector3 at = body.transform().position();
  // The body's x scale serves as its hit radius, so resizing a body also changes its reach.
  const std::vector<engine::Collider*> touched =
      engine::Physics::OverlapSphere(at, body.transform().localScale().x, layerMask_, engine::QueryTriggerInteraction::Ignore);
  if (touched.empty()) return;
  // Hidden at the first touch of anything, and Update skips hidden bodies, so each body strikes at
  // most once per run.
  body.SetActive(false);
  if (!explodeFx_.empty()) {
    if (engine::GameObject* fx = core::PoolsManager::Inst(explodeFx_, at, engine::Quaternion(1, 0, 0, 0))) {
      core::PoolsManager::Despawn(fx, kFxSeconds);
    }
  }
  HeroesInReach::PlayNearHero("mobProjectileHitSound", transform().position());
  const engine::GameObject* own = run::GameManager::Get().GetCurrentPlayer();
  const bool master = realtime::RealtimeClient::Get().isMasterClient();
  for (engine::Collider* collider : touched) {
    engine::GameObject& struck = collider->gameObject();
    // Each client hurts its own hero and the master also hurts the bots; other players' heroes are
    // left to their own clients, so that a hit is not applied once per client.
    const bool hurts = &struck == own || (master && bots::BotsController::IsBot(&struck));
    auto* health = hurts ? struck.GetComponent<player::PlayerHealth>() : nullptr;
    if (health) health->Damage(damage_, -1, damager_.get(), engine::Vector3(0), false, false, nullptr);
  }
}

std::vector<engine::GameObject*> ProjectileShape::ShownBodies() const {
  std::vector<engine::GameObject*> shown;
  for (const engine::Ref<engine::GameObject>& body : projectiles_) {
    if (engine::GameObject* b = body.get(); b && b->activeSelf()) shown.push_back(b);
  }
  return shown;
}

void ProjectileShape::Unregister() {
  if (!registered_) return;
  // The flag makes repeated calls harmless, as when a despawned shape is later destroyed.
  registered_ = false;
  for (const mobskills::MobProjectileData& record : projectilesData_) mobskills::MobsProjectiles::RemoveProjectile(&record);
}

void ProjectileShape::OnDespawned() {
  StopAllCoroutines();
  isActive_ = false;
  for (const engine::Ref<engine::GameObject>& body : projectiles_) {
    if (engine::GameObject* b = body.get()) b->SetActive(false);
  }
  // Run resets yRotation_ but not the child's rotation, so without this a reused shape would place
  // its bodies at the old angle.
  if (transform().childCount() > 0) transform().GetChild(0).set_localRotation(engine::Quaternion(1, 0, 0, 0));
  Unregister();
}

// MobsProjectiles was given pointers into projectilesData_, so the records must leave it before
// that memory goes.
void ProjectileShape::OnDestroy() { Unregister(); }

}  // namespace skills
