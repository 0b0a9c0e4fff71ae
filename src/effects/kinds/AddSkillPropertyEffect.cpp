/*
 * Adds an amplifier that carries a property script name and a damage value to the target's first
 * skill, with equal coefficients for first and repeated use.
 */
#include "src/core/data/AddSkillPropertyEffect.h"

#include <array>

#include "engine/GameObject.h"
#include "src/effects/kinds/AmplifiedSkill.h"
#include "src/skills/core/SkillController.h"

namespace effects {

void AddSkillPropertyEffect::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject*,
                                   const std::any&) const {
  const auto* controller = affectedObject.GetComponent<skills::SkillController>();
  // Leaves quietly when there is no first skill; AmplifyFirstSkill would log an error for the same
  // case.
  if (!controller || !controller->slot(skills::SkillController::mainSlotId)) return;
  const std::array<float, 3> coefs{projDamageCoef, projSpeedCoef, projLifetimeCoef};
  AmplifyFirstSkill(affectedObject, static_cast<skills::SkillAmplifiers>(amplifier), sprite, effectName, coefs, coefs,
                    std::any(Property{propertyScriptName, damage}));
}

}  // namespace effects
