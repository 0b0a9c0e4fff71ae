/*
 * Swings a projectile's speed by rewriting its velocity offset once a frame. The launch event
 * restarts the coroutine, which runs until the shot stops or its projectile is gone.
 */
#include "src/skills/projectiles/ProjectileSinSpeed.h"

#include <cmath>

#include "engine/Time.h"
#include "src/skills/projectiles/Projectile.h"

namespace skills {

void ProjectileSinSpeed::Awake() {
  projectile_ = GetComponent<Projectile>();
  if (Projectile* projectile = projectile_.get()) runListener_ = projectile->onProjectileRun.Subscribe([this](Projectile&) { Run(); });
}

void ProjectileSinSpeed::OnDestroy() {
  if (Projectile* projectile = projectile_.get()) projectile->onProjectileRun.Unsubscribe(runListener_);
}

void ProjectileSinSpeed::Run() {
  // Stopping the earlier coroutine first keeps two of them from writing the same offset after a
  // relaunch.
  StopCoroutine(routine_);
  routine_ = StartCoroutine(ChangeSpeed());
}

engine::Routine ProjectileSinSpeed::ChangeSpeed() {
  angle_ = 0;
  co_await engine::NextFrame{};
  Projectile* projectile = projectile_.get();
  if (!projectile) co_return;
  // Taken a frame after launch, so a caster's offset set right after Run counts.
  const float startSpeed = projectile->velocity() + projectile->velocityOffset();
  const float startOffset = projectile->velocityOffset();
  co_await engine::NextFrame{};
  while ((projectile = projectile_.get()) && projectile->isRunning()) {
    angle_ += engine::Time::deltaTime() * speedCoef_;
    // With velocity 8 and offset 2, startSpeed is 10: sine 1 sets offset 12, total 20; sine -1
    // sets -8, total 0.
    projectile->SetVelocityOffset(startOffset + std::sin(angle_ * scaleCoef_) * startSpeed);
    co_await engine::NextFrame{};
  }
}

}  // namespace skills
