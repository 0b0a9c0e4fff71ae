#pragma once
#include <any>
#include <array>
#include <string>

#include "src/skills/core/SkillAmplifiers.h"

namespace engine {
class GameObject;
}

namespace effects {

// Adds one amplifier to the skill in the target's first slot; an empty slot, or a target without
// an amplifier record, logs "Skill slot to apply is empty!" and adds nothing. coefs: damage, speed,
// lifetime; priorCoefs replaces coefs when that skill has an amplifier of the type already.
void AmplifyFirstSkill(engine::GameObject& target, skills::SkillAmplifiers type, const std::string& sprite,
                       const std::string& name, std::array<float, 3> coefs, std::array<float, 3> priorCoefs, std::any data);

}  // namespace effects
