#pragma once
#include <cstdint>

namespace skills {

// The kinds of change a level-up choice, start perk or item makes to a projectile skill.
enum class SkillAmplifiers : std::int32_t {
  homingProjectile = 0,
  trippleProjectile = 1,
  slowAndPowerUpProjectile = 2,
  projectileRicochet = 3,
  addProjectileLifeTime = 4,
  throughProjectile = 5,
  fastAndPowerDownProjectile = 6,
  aoeDamageProjectile = 7,
  slowAndLifeTime = 8,
  lifeTimeAndLessDmg = 9,
  property_lightning = 10,
  increaseDmgOnDistance = 11,
  AddProjectile = 12,
  SideArrows = 13,
  Multicast = 14,
  boomerang = 15,
  aoeDamageProjectileImproved = 16,
  threeParallelProjectiles = 17,
  improveMulticast = 18,
};

}  // namespace skills
