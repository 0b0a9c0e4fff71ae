/*
 * Tests the projectile on the same object against the hero list every frame, as long as the shot
 * runs and this client decides its hits. Each living hero in reach goes to Projectile::Hit, which
 * may end the shot.
 */
#include "src/skills/projectiles/ProjectileCollides.h"

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "src/player/health/Health.h"
#include "src/run/GameManager.h"
#include "src/skills/projectiles/Projectile.h"

namespace skills {

void ProjectileCollides::Awake() { projectile_ = GetComponent<Projectile>(); }

void ProjectileCollides::Update() {
  Projectile* projectile = projectile_.get();
  if (!projectile || !projectile->isRunning() || !projectile->DecidesHits()) return;
  run::GameManager::Get().FillAllPlayers(heroes_);
  const engine::Vector3 at = transform().position();
  const float reach = projectile->radius() + kReach;
  for (engine::GameObject* hero : heroes_) {
    const player::Health* health = player::Health::GetHealth(hero);
    if (!health || health->isDead()) continue;
    const engine::Vector3 to = hero->transform().position() - at;
    // Squared lengths spare a square root. With radius 0.4 the reach is 1.0, so a hero 0.6 away on
    // x and 0.7 on z (0.85 squared) is hit whatever the height difference.
    if (to.x * to.x + to.z * to.z > reach * reach) continue;
    projectile->Hit(*hero, engine::Vector3(0), engine::Vector3(0));
    // A hit can stop the shot, and the heroes after it in the list must then be left alone.
    if (!projectile->isRunning()) return;
  }
}

}  // namespace skills
