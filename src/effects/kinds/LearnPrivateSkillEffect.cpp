/*
 * Asks SkillController for a random private skill through a static call, so the affected object
 * plays no part.
 */
#include "src/core/data/LearnPrivateSkillEffect.h"

#include "src/skills/core/SkillController.h"

namespace effects {

void LearnPrivateSkillEffect::Apply(engine::GameObject&, engine::GameObject*, engine::GameObject*,
                                    const std::any&) const {
  skills::SkillController::LearnRandomPrivateSkill();
}

}  // namespace effects
