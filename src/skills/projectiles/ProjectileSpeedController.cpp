/*
 * Adds speedCoef times the frame time to the projectile's velocity offset, from launch until the
 * shot stops or its speed would fall below 0.
 */
#include "src/skills/projectiles/ProjectileSpeedController.h"

#include "engine/Time.h"
#include "src/skills/projectiles/Projectile.h"

namespace skills {

void ProjectileSpeedController::Awake() {
  projectile_ = GetComponent<Projectile>();
  if (Projectile* projectile = projectile_.get()) runListener_ = projectile->onProjectileRun.Subscribe([this](Projectile&) { Run(); });
}

void ProjectileSpeedController::OnDestroy() {
  if (Projectile* projectile = projectile_.get()) projectile->onProjectileRun.Unsubscribe(runListener_);
}

void ProjectileSpeedController::Run() {
  StopCoroutine(routine_);
  routine_ = StartCoroutine(ChangeSpeed());
}

engine::Routine ProjectileSpeedController::ChangeSpeed() {
  while (Projectile* projectile = projectile_.get()) {
    if (!projectile->isRunning()) co_return;
    // Read afresh each frame, so an offset set elsewhere during flight is built upon, not
    // overwritten.
    const float offset = projectile->velocityOffset() + engine::Time::deltaTime() * speedCoef_;
    if (projectile->velocity() + offset < 0) {
      // Velocity 3 with a new offset of -3.1 is clamped to -3, a total of exactly 0, and the ramp
      // ends.
      projectile->SetVelocityOffset(-projectile->velocity());
      co_return;
    }
    projectile->SetVelocityOffset(offset);
    co_await engine::NextFrame{};
  }
}

}  // namespace skills
