#pragma once

namespace skills {

// What a projectile hands its hit effects: the roll is drawn from the hit's seed, so every client
// applying the same hit draws the same number.
struct ProjectileHitArgs {
  bool isCritical = false;
  int nonCritDamage = 0;
  float roll = 0;
};

}  // namespace skills
