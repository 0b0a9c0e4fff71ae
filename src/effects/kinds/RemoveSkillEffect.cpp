/*
 * Makes the affected hero forget skillCount random learned skills and then shows the hint. An
 * object without a skill controller gets neither.
 */
#include "src/core/data/RemoveSkillEffect.h"

#include "engine/GameObject.h"
#include "src/skills/core/SkillController.h"

namespace effects {

void RemoveSkillEffect::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject*,
                              const std::any&) const {
  auto* skills = affectedObject.GetComponent<skills::SkillController>();
  if (!skills) return;
  for (int i = 0; i < skillCount; ++i) skills->RemoveRandomLearnedSkill();
  ShowHint(&affectedObject, hintDescription);
}

}  // namespace effects
