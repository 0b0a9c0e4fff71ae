#pragma once
#include <vector>

#include "engine/Math.h"

namespace engine {
class GameObject;
}
namespace player {
class PlayerHealth;
}

namespace skills {

// The heroes a mob's pooled attack object hurts on this client: its own hero, and on the master the
// live bot heroes, each within a radius (a squared distance of at most radius squared).
class HeroesInReach {
 public:
  // The own hero's health when it stands within radius of center.
  static player::PlayerHealth* LocalHero(engine::Vector3 center, float radius);
  // The master's live bots within radius; empty on the other clients.
  static std::vector<player::PlayerHealth*> Bots(engine::Vector3 center, float radius);
  // Hits every one of them once with damage, owner the damager.
  static void Damage(engine::Vector3 center, float radius, int damage, engine::GameObject* owner);
  // Plays the sound at the point when the own hero stands within hearing of it.
  static void PlayNearHero(const char* sound, engine::Vector3 at);

  static constexpr float kHearingDistance = 60.0f;
};

}  // namespace skills
