#include "src/skills/projectiles/Projectile.h"

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "realtime/NetworkView.h"
#include "src/core/pools/PoolsManager.h"

namespace skills {

void Projectile::SetFlight(float velocity, float lifetime, float radius) {
  velocity_ = velocity;
  lifetime_ = lifetime;
  radius_ = radius;
}

void Projectile::ResetProjectile() {
  id_ = 0;
  owner_.reset();
  startPosition_ = transform().position();
  hitDamage_ = 0;
  velocityOffset_ = 0;
  lifetTimeOffset_ = 0;
  checkWallPoint_ = startPosition_;
  isHoming_ = false;
  target_.reset();
  running_ = false;
}

void Projectile::SetOwner(realtime::NetworkView* owner) { owner_ = engine::Ref<realtime::NetworkView>(owner); }

void Projectile::SetTarget(engine::GameObject* target) { target_ = engine::Ref<engine::GameObject>(target); }

void Projectile::Run() {
  creationTime_ = engine::Time::time();
  running_ = true;
}

void Projectile::Update() {
  if (!running_) return;
  if (engine::Time::time() - creationTime_ >= lifetime_ + lifetTimeOffset_) {
    running_ = false;
    core::PoolsManager::Despawn(&gameObject());
    return;
  }
  engine::Transform& t = transform();
  if (isHoming_) {
    if (const engine::GameObject* aim = target_.get(); aim && aim->activeInHierarchy()) {
      const engine::Vector3 to = aim->transform().position() - t.position();
      if (glm::length(to) > 0.0001f) t.set_rotation(engine::Quat::LookRotation(glm::normalize(to)));
    }
  }
  t.set_position(t.position() + t.forward() * ((velocity_ + velocityOffset_) * engine::Time::deltaTime()));
}

}  // namespace skills
