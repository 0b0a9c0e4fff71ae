/*
 * Reports the use of a random spell book to analytics, then has SkillController teach a random
 * skill, whatever object is affected.
 */
#include "src/core/data/LearnSkillEffect.h"

#include "src/backend/services/GameAnalytics.h"
#include "src/skills/core/SkillController.h"

namespace effects {

void LearnSkillEffect::Apply(engine::GameObject&, engine::GameObject*, engine::GameObject*, const std::any&) const {
  backend::GameAnalytics::SendEvent("RandomSpellBookUsed", "RandomSpellBookUsed", true);
  skills::SkillController::LearnRandomSkill();
}

}  // namespace effects
