/*
 * Teaches the target one particular skill, found by its description in the target's own spell
 * database.
 */
#include "src/core/data/LearnConcretteSkillEffect.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/core/UISpellDatabase.h"

namespace effects {

void LearnConcretteSkillEffect::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject*,
                                      const std::any&) const {
  auto* skills = affectedObject.GetComponent<skills::SkillController>();
  if (!skills) return;
  const skills::UISpellInfo* info = skills::UISpellDatabase::FindByDescription(skills->SpellDataBase(), skillInfo);
  // A skill missing from that database is a data error and is logged, while a target without a
  // SkillController is passed over silently.
  if (!info) {
    engine::Log::Error("LearnConcretteSkillEffect " + name + ": the hero's book has no record of its skillInfo");
    return;
  }
  skills->LearnThatSkill(*info);
}

}  // namespace effects
