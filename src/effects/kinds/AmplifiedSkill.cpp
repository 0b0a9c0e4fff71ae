/*
 * Shared last step of the skill amplifier effects: it finds the target's main skill, picks the
 * coefficients and records the amplifier under the skill's description.
 */
#include "src/effects/kinds/AmplifiedSkill.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "src/skills/core/Skill.h"
#include "src/skills/core/SkillAmplifier.h"
#include "src/skills/core/SkillController.h"

namespace effects {

void AmplifyFirstSkill(engine::GameObject& target, skills::SkillAmplifiers type, const std::string& sprite,
                       const std::string& name, std::array<float, 3> coefs, std::array<float, 3> priorCoefs, std::any data) {
  const auto* controller = target.GetComponent<skills::SkillController>();
  const skills::Skill* first = controller ? controller->slot(skills::SkillController::mainSlotId) : nullptr;
  auto* amplifier = target.GetComponent<skills::SkillAmplifier>();
  // A first skill without a description also counts as empty, because the description is the key
  // used below.
  if (!first || !first->description() || !amplifier) {
    engine::Log::Error("Skill slot to apply is empty!");
    return;
  }
  const skills::SkillDescription* description = first->description();
  // Asked before the add, since afterwards the new amplifier itself could make every use look like
  // a repeat.
  const bool again = amplifier->IsSkillContainsAmplify(description, type);
  amplifier->AddSkillAmplifier(description, type, sprite, name, again ? priorCoefs : coefs, std::move(data));
}

}  // namespace effects
