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
  // A sphere of radius swept from start to end: every live hero it meets that this client hurts
  // (its own, and with withBots the master's bots) is hit once with damage and force.
  static void DamageAlong(engine::Vector3 start, engine::Vector3 end, float radius, int damage, engine::GameObject* owner,
                          engine::Vector3 force, bool withBots);
  // The same sweep where only the first thing met counts, and only when this client hurts it.
  static void DamageFirstAlong(engine::Vector3 start, engine::Vector3 end, float radius, int damage, engine::GameObject* owner,
                               bool withBots);
  // Plays the sound at the point when the own hero stands within hearing of it.
  static void PlayNearHero(const char* sound, engine::Vector3 at);

  static constexpr float kHearingDistance = 60.0f;
};

}  // namespace skills
