#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {
class GameObject;
}
namespace realtime {
class NetworkView;
}

namespace skills {

class CastProjectileSkillDescription;
class Projectile;

// What the skills that fire network-created projectiles share.
struct VolleyRules {
  static constexpr float kMinLaunchHeight = 1.5f;
  // Cast effects go back to their pool after this long.
  static constexpr float kCastEffectSeconds = 3.0f;

  // Where the hero's hand casts from.
  static engine::Vector3 HandPoint(const engine::GameObject& hero);
  static engine::Vector3 ChestPoint(const engine::GameObject& hero);
  // Never below kMinLaunchHeight.
  static engine::Vector3 Raised(engine::Vector3 point);
  // Where every client starts a projectile's wall check: 2 above its own copy of the hero.
  static engine::Vector3 WallCheckPoint(const engine::GameObject& hero);
  // The pooled effect at the hand of this client's copy of the hero, when one is named.
  static void SpawnCastEffect(const std::string& effect, const engine::GameObject& hero);

  static float SkillPower(const engine::GameObject& hero);
  // The skill power of this client's own hero, which descriptions' added damage is made of.
  static float LocalSkillPower();
  // A draw of 0 to 99 whose hundredth is below the hero's critical chance.
  static bool RollCritical(const engine::GameObject& hero);
  // The hero's mongoose perk value when it holds it, else the fallback.
  static float CritMultiplier(const engine::GameObject& hero, float fallback);

  // The mob nearest where the pointer meets the floor (layer 28), within 10; none when it misses.
  static engine::GameObject* CursorTarget();
  // -1 for none or an object without a view.
  static std::int32_t ViewIdOf(const engine::GameObject* object);
  // The network-created template; none (logged) when it cannot be made.
  static realtime::NetworkView* Create(const std::string& templateName, engine::Vector3 position, engine::Quaternion rotation,
                                       std::string_view skill);
  // The projectile of a call's view id; none (logged) when it is gone or is no projectile.
  static Projectile* FindProjectile(std::int32_t viewId, std::string_view skill);
  // The view of a call's target id; none for -1 or a gone object.
  static engine::GameObject* FindTarget(std::int32_t viewId);
  // The nested projectile description of that name; none (logged) when there is none.
  static const CastProjectileSkillDescription* ProjectileDescription(const std::string& name, std::string_view skill);
  // What every receiver sets alike: owner, start, damage and the wall check from its own copy of the hero.
  static void Arm(Projectile& projectile, realtime::NetworkView* heroView, engine::Vector3 startPosition, std::int32_t damage);
};

}  // namespace skills
