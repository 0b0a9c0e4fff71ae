/*
 * Hands skillDescription to the target's SkillController to learn as a passive skill; a target
 * without one is ignored.
 */
#include "src/core/data/LearnPassiveSkillEffect.h"

#include "engine/GameObject.h"
#include "src/skills/core/SkillController.h"

namespace effects {

void LearnPassiveSkillEffect::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject*,
                                    const std::any&) const {
  if (auto* skills = affectedObject.GetComponent<skills::SkillController>()) skills->LearnPassiveSkill(skillDescription);
}

}  // namespace effects
