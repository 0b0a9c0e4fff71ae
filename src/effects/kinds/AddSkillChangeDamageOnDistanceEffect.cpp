/*
 * Adds an amplifier whose payload is a rate and an offset, in that order, to the target's first
 * skill.
 */
#include "src/core/data/AddSkillChangeDamageOnDistanceEffect.h"

#include <array>

#include "src/effects/kinds/AmplifiedSkill.h"

namespace effects {

void AddSkillChangeDamageOnDistanceEffect::Apply(engine::GameObject& affectedObject, engine::GameObject*,
                                                 engine::GameObject*, const std::any&) const {
  const std::array<float, 3> coefs{projDamageCoef, projSpeedCoef, projLifetimeCoef};
  // The same coefficients are passed twice, so a repeat counts like the first.
  AmplifyFirstSkill(affectedObject, static_cast<skills::SkillAmplifiers>(amplifier), sprite, effectName, coefs, coefs,
                    std::any(std::array<float, 2>{rate, offset}));
}

}  // namespace effects
