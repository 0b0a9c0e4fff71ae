// How a hero's homing projectile finds a mob ahead of it and turns toward its target.
#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Transform.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/health/MobHealth.h"
#include "src/skills/projectiles/Projectile.h"

namespace skills {

namespace {
constexpr float kHomingSearchRadius = 5.0f;
constexpr float kHomingCone = 90.0f;
// Below this height the turn stays horizontal, so a low shot does not dive into the floor.
constexpr float kFlatSteerHeight = 2.0f;

// Degrees between the forward direction and the direction to the point; a zero direction is ahead.
float AngleTo(const engine::Transform& from, engine::Vector3 point) {
  const engine::Vector3 to = point - from.position();
  const float length = glm::length(to);
  if (length < 1e-5f) return 0;
  return glm::degrees(std::acos(std::clamp(glm::dot(from.forward(), to / length), -1.0f, 1.0f)));
}
}  // namespace

void Projectile::SearchHomingTarget() {
  const engine::Transform& t = transform();
  const engine::GameObject* current = target_.get();
  if (current && current->activeInHierarchy() && AngleTo(t, current->transform().position()) <= kHomingCone) return;
  if (current && !current->activeInHierarchy()) {
    target_.reset();
    targetHealth_.reset();
  }
  for (player::MobHealth* mob : mobs::RoomMobsManager::Get().GetMobsInRadius(t.position(), kHomingSearchRadius, nullptr)) {
    const engine::Vector3 at = mob->transform().position();
    if (AngleTo(t, at) > kHomingCone) continue;
    const player::Health* held = targetHealth_.get();
    if (held && glm::length(at - t.position()) >= glm::length(held->transform().position() - t.position())) continue;
    targetHealth_ = mob;
    target_ = &mob->gameObject();
  }
}

void Projectile::SteerToTarget(float frameTime) {
  engine::Transform& t = transform();
  engine::Vector3 to = target_->transform().position() - t.position();
  if (instantRotation_) {
    if (glm::length(to) > 1e-5f) t.set_rotation(engine::Quat::LookRotation(glm::normalize(to)));
    return;
  }
  if (t.position().y < kFlatSteerHeight) to.y = 0;
  if (glm::length(to) > 1e-5f) {
    const engine::Quaternion wanted = engine::Quat::LookRotation(glm::normalize(to));
    t.set_rotation(engine::Quat::RotateTowards(t.rotation(), wanted, curRotateSpeed_ * frameTime));
  }
  curRotateSpeed_ = std::min(rotateSpeed_, curRotateSpeed_ + angleSpeed_ * frameTime);
}

}  // namespace skills
