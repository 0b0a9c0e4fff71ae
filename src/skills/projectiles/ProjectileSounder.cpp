/*
 * Plays a named sound at the projectile's position, or nothing without a name or an audio manager.
 */
#include "src/skills/projectiles/ProjectileSounder.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/audio/AudioManager.h"
#include "src/run/GameManager.h"

namespace skills {

void ProjectileSounder::PlaySound(const std::string& name) const {
  if (name.empty() || !engine::AudioManager::Exists()) return;
  const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  // Without a current hero the call still goes out, passing a null transform.
  engine::AudioManager::Get().PlayAtFor(name, transform().position(), hero ? &hero->transform() : nullptr);
}

}  // namespace skills
