/*
 * Passes its configured amplifier and data to the target's first skill through AmplifyFirstSkill.
 */
#include "src/core/data/AddSkillAmplifyEffect.h"

#include "src/effects/kinds/AmplifiedSkill.h"

namespace effects {

void AddSkillAmplifyEffect::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject*,
                                  const std::any&) const {
  // A repeat of the same amplifier uses nextProjDamageCoef for damage; speed and lifetime stay the
  // same.
  AmplifyFirstSkill(affectedObject, static_cast<skills::SkillAmplifiers>(amplifier), sprite, effectName,
                    {projDamageCoef, projSpeedCoef, projLifetimeCoef}, {nextProjDamageCoef, projSpeedCoef, projLifetimeCoef},
                    std::any(amplifierData));
}

}  // namespace effects
