/*
 * Adds an area damage amplifier, plain or improved, to the target's first skill.
 */
#include "src/core/data/AddProjectileAoeEffect.h"

#include <array>

#include "src/effects/kinds/AmplifiedSkill.h"

namespace effects {

void AddProjectileAoeEffect::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject*,
                                   const std::any&) const {
  const auto type = improved ? skills::SkillAmplifiers::aoeDamageProjectileImproved : skills::SkillAmplifiers::aoeDamageProjectile;
  // The coefficients are all zero; the numbers travel in the payload, damage percent first and
  // radius second.
  AmplifyFirstSkill(affectedObject, type, sprite, effectName, {0, 0, 0}, {0, 0, 0},
                    std::any(std::array<float, 2>{damagePercent, radius}));
}

}  // namespace effects
