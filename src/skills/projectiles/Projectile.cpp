#include "src/skills/projectiles/Projectile.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshShape.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/pools/PoolsManager.h"
#include "src/player/health/Health.h"
#include "src/player/health/HealthEvents.h"
#include "src/skills/SkillEvents.h"
#include "src/skills/projectiles/CastProjectileSkill.h"
#include "src/skills/projectiles/PhysicsExt.h"
#include "src/skills/projectiles/ProjectileHitQueue.h"
#include "src/skills/projectiles/ProjectileTemplate.h"

namespace skills {

namespace {
constexpr float kFloorHeight = 1.5f;
constexpr int kExplodeLayer = 13;
constexpr int kIgnoredLayer = 11;

bool InMask(std::uint32_t mask, int layer) { return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0; }
std::uint32_t MaskOf(const std::vector<std::int32_t>& layers) {
  std::uint32_t mask = 0;
  for (std::int32_t layer : layers) mask |= 1u << layer;
  return mask;
}
}  // namespace

void Projectile::SetFlight(float velocity, float lifetime, float radius) {
  velocity_ = velocity;
  lifetime_ = lifetime;
  radius_ = radius;
}

void Projectile::Configure(const ProjectileTemplate& authored) {
  SetFlight(authored.velocity, authored.lifetime, authored.radius);
  hitMask_ = MaskOf(authored.hitLayers);
  missingMask_ = MaskOf(authored.missingLayers);
}

void Projectile::SetOwner(realtime::NetworkView* owner) {
  owner_ = engine::Ref<realtime::NetworkView>(owner);
  ownerViewId_ = owner ? owner->viewID() : -1;
}

void Projectile::SetTarget(engine::GameObject* target) { target_ = engine::Ref<engine::GameObject>(target); }

void Projectile::SetCastProjectileSkill(CastProjectileSkill* skill) { castProjectileSkill_ = skill; }

void Projectile::ResetProjectile() {
  id_ = 0;
  SetOwner(nullptr);
  castProjectileSkill_ = nullptr;
  startPosition_ = transform().position();
  position_ = startPosition_;
  checkWallPoint_ = startPosition_;
  hitDamage_ = 0;
  nonCritDamage_ = 0;
  isCritical_ = false;
  isMainProjectile_ = false;
  spellSlotId_ = -1;
  velocityOffset_ = 0;
  lifetTimeOffset_ = 0;
  isHoming_ = false;
  target_.reset();
  curTime_ = 0;
  running_ = false;
}

// Only the client owning the owner decides: the hero's client for a hero's shot, the master for a mob's.
bool Projectile::DecidesHits() const {
  const realtime::NetworkView* owner = owner_.get();
  return owner && owner->isMine();
}

void Projectile::Run() {
  lastHittedTarget_ = nullptr;
  running_ = true;
  despawnAt_ = -1;
  if (auto* body = GetComponent<engine::MeshShape>()) body->set_enabled(true);
  lastUpdateTime_ = realtime::RealtimeClient::Get().time();
  // Held above the floor from the start, so a shot from a mob's feet does not sweep into the floor.
  position_ = startPosition_;
  position_.y = std::max(position_.y, kFloorHeight);
  transform().set_position(position_);
  // A wall between the caster and the start point is hit at once.
  const engine::Vector3 toStart = position_ - checkWallPoint_;
  const float distance = glm::length(toStart);
  engine::RaycastHit hit;
  if (distance > 1e-5f && PhysicsExt::SphereCast(checkWallPoint_, radius_, toStart / distance, hit, distance, ~missingMask_,
                                                 engine::QueryTriggerInteraction::Ignore)) {
    Hit(hit.collider->gameObject(), hit.point);
  }
}

void Projectile::Update() {
  if (!running_) {
    if (despawnAt_ >= 0 && engine::Time::time() >= despawnAt_) {
      despawnAt_ = -1;
      core::PoolsManager::Despawn(&gameObject());
    }
    return;
  }
  const double now = realtime::RealtimeClient::Get().time();
  const float dt = static_cast<float>(now - lastUpdateTime_);
  lastUpdateTime_ = now;
  engine::Transform& t = transform();
  if (isHoming_) {
    if (const engine::GameObject* aim = target_.get(); aim && aim->activeInHierarchy()) {
      const engine::Vector3 to = aim->transform().position() - t.position();
      if (glm::length(to) > 0.0001f) t.set_rotation(engine::Quat::LookRotation(glm::normalize(to)));
    }
  }
  const float step = (velocity_ + velocityOffset_) * dt;
  const engine::Vector3 direction = t.forward();
  engine::RaycastHit hit;
  bool contact = false;
  if (step > 0 && engine::Physics::SphereCast(t.position(), radius_, direction, hit, step, ~missingMask_,
                                              engine::QueryTriggerInteraction::Ignore)) {
    contact = true;
    Hit(hit.collider->gameObject(), hit.point);
  }
  if (!contact && DecidesHits()) {
    // A target already inside the sphere gives no sweep contact.
    for (engine::Collider* other : engine::Physics::OverlapSphere(t.position(), radius_, ~missingMask_,
                                                                   engine::QueryTriggerInteraction::Ignore)) {
      if (IsWall(other->gameObject().layer())) continue;
      Hit(other->gameObject(), other->transform().position());
      break;
    }
  }
  if (running_) {
    position_ += direction * step;
    position_.y = std::max(position_.y, kFloorHeight);
    t.set_position(position_);
  }
  curTime_ += dt;
  if (running_ && curTime_ >= GetFullLifetTime()) EndFlight(DecidesHits() ? 0.5f : 0.3f);
}

void Projectile::Hit(engine::GameObject& other, engine::Vector3 point) {
  const int layer = other.layer();
  if (!running_ || InMask(missingMask_, layer) || layer == kIgnoredLayer) return;
  if (InMask(hitMask_, layer)) {
    if (layer == kExplodeLayer) ExplodeProjectile(point);
    auto* view = other.GetComponent<realtime::NetworkView>();
    player::Health* health = player::Health::GetHealth(&other);
    if (view && owner_ && view != owner_.get() && health && !health->isDead() && DecidesHits() &&
        lastHittedTarget_.get() != &other) {
      lastHittedTarget_ = &other;
      const auto seed = static_cast<std::uint8_t>(engine::Random::Range(0, 255));
      SendPlayerHit(view->viewID(), seed, other);
      transform().set_position(point);
      return;
    }
  }
  if (IsWall(layer)) EndFlight(0.5f);
}

void Projectile::SendPlayerHit(std::int32_t targetViewId, std::uint8_t seed, engine::GameObject& target) {
  if (ProjectileHitQueue::EventsAllowed()) {
    ProjectileHitQueue::Get().Add({targetViewId, id_, target.transform().position(), ownerViewId_, seed});
    if (CastProjectileSkill* skill = castProjectileSkill_.get()) {
      skill->WaitAndSendHitData();
    } else {
      ProjectileHitQueue::Get().SendHitData();
    }
  }
  engine::GameObject* attacker = owner_ ? &owner_->gameObject() : nullptr;
  const int slot = spellSlotId_;
  const bool critical = isCritical_;
  PlayerHit(targetViewId);
  core::OnHitTargetEventArgs args(slot, critical, &target, attacker);
  core::GlobalEventManager::Get().GetEvent<core::OnHitTargetEvent>().Publish(&args);
}

void Projectile::PlayerHit(std::int32_t targetViewId) {
  realtime::NetworkView* view = realtime::RealtimeClient::Get().FindView(targetViewId);
  player::Health* health = view ? player::Health::GetHealth(&view->gameObject()) : nullptr;
  if (health) {
    const engine::Vector3 force = (transform().forward() + engine::Vector3(0, 1, 0)) * (isCritical_ ? 2.0f : 1.0f);
    const int damage = std::max(0, hitDamage_);
    const std::int32_t playerId = owner_ ? owner_->ownerActorNr() : -1;
    engine::GameObject* attacker = owner_ ? &owner_->gameObject() : nullptr;
    health->Damage(damage, playerId, attacker, force, isCritical_, false, nullptr);
    // The attacker's client tells its listeners, so the ultimate resource refills.
    if (DecidesHits()) {
      core::DamageDealEventArgs dealt(damage, playerId);
      core::GlobalEventManager::Get().GetEvent<core::DamageDealEvent>().Publish(&dealt);
    }
  }
  EndFlight(0.5f);
}

void Projectile::ExplodeProjectile(engine::Vector3 point) {
  if (!DecidesHits()) return;
  if (ProjectileHitQueue::EventsAllowed()) {
    realtime::RealtimeClient::Get().RaiseEvent(kExplodeEvent, engine::ValueArray{id_, point, ownerViewId_}, true);
  }
  EndFlight(0.5f);
}

void Projectile::EndFlight(float despawnDelay) {
  running_ = false;
  if (auto* body = GetComponent<engine::MeshShape>()) body->set_enabled(false);
  despawnAt_ = engine::Time::time() + despawnDelay;
}

void Projectile::OnDisable() {
  // A pooled copy never matches a late event.
  id_ = -1;
  running_ = false;
  despawnAt_ = -1;
}

void Projectile::OnEvent(std::uint8_t code, const engine::Value& content, std::int32_t sender) {
  if (code != kHitEvent && code != kExplodeEvent) return;
  // Only the client owning the owner decides this projectile's hits.
  if (id_ == -1 || !owner_ || sender != owner_->ownerActorNr()) return;
  const auto* list = content.as<engine::ValueArray>();
  if (!list) return;
  if (code == kExplodeEvent) {
    const auto* id = list->size() == 3 ? (*list)[0].as<std::int32_t>() : nullptr;
    const auto* owner = list->size() == 3 ? (*list)[2].as<std::int32_t>() : nullptr;
    if (id && owner && *id == id_ && *owner == ownerViewId_) EndFlight(0.5f);
    return;
  }
  for (const engine::Value& item : *list) {
    const auto* entry = item.as<engine::ValueArray>();
    if (!entry || entry->size() != 5) continue;
    const auto* target = (*entry)[0].as<std::int32_t>();
    const auto* id = (*entry)[1].as<std::int32_t>();
    const auto* owner = (*entry)[3].as<std::int32_t>();
    if (target && id && owner && *id == id_ && *owner == ownerViewId_) PlayerHit(*target);
  }
}

}  // namespace skills
