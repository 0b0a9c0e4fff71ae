#pragma once
#include <vector>

#include "src/skills/core/Amplifier.h"

namespace skills {

class SkillDescription;

// One description's amplifiers and the running coefficients of its projectiles: damage multiplies,
// speed and lifetime add fractions of the projectile's own.
struct SkillAmplifierData {
  const SkillDescription* description = nullptr;
  std::vector<Amplifier> skillAmplifiers;
  float ProjDamageCoef = 1;
  float ProjSpeedCoef = 0;
  float ProjLifetimeCoef = 0;
};

}  // namespace skills
