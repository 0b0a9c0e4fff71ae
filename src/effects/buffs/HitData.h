#pragma once
#include <any>
#include <limits>

#include "src/skills/projectiles/ProjectileHitArgs.h"

namespace effects {

// What a hit hands the effects and buffs it gives: a projectile's hit record, or a boxed bool
// for a critical hit alone.
inline bool IsCriticalHit(const std::any& data) {
  if (const bool* critical = std::any_cast<bool>(&data)) return *critical;
  if (const auto* hit = std::any_cast<skills::ProjectileHitArgs>(&data)) return hit->isCritical;
  return false;
}

// The hit's roll in [0, 1]; without a hit record no chance is ever met.
inline float HitRoll(const std::any& data) {
  if (const auto* hit = std::any_cast<skills::ProjectileHitArgs>(&data)) return hit->roll;
  return std::numeric_limits<float>::infinity();
}

}  // namespace effects
