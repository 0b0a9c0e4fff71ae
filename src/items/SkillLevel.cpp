/*
 * Keeps a per-skill level in memory and turns it into a damage coefficient, with the level cap and
 * the step per level read from the hero traits at Awake.
 */
#include "src/items/SkillLevel.h"

#include <algorithm>
#include <string>

#include "engine/DataAssets.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/core/data/HeroTraits.h"
#include "src/hud/HUDManager.h"

namespace items {

void SkillLevel::Awake() {
  try {
    // Both values are read before SetTrait runs, so a DataError leaves the defaults of 4 levels
    // and 0.1 per level untouched.
    const core::SorcererTrait& trait = core::HeroTraits::Get().sorcerer;
    SetTrait(trait.maxLevel, trait.levelDmgCoef);
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("SkillLevel: the hero traits are not read; skills keep the default levels: ") + error.what());
  }
}

int SkillLevel::GetLevel(const skills::SkillDescription* skill) const {
  const auto it = std::find_if(skillsLevels_.begin(), skillsLevels_.end(), [&](const auto& level) { return level.first == skill; });
  return it == skillsLevels_.end() ? 1 : it->second;
}

float SkillLevel::GetDamageCoef(const skills::SkillDescription* skill) const {
  // Level 1 adds nothing; at level 3 with a step of 0.1 the result is 0.2.
  return levelDmgCoef_ * static_cast<float>(GetLevel(skill) - 1);
}

void SkillLevel::IncreaseLevel(const skills::SkillDescription* skill) {
  const auto it = std::find_if(skillsLevels_.begin(), skillsLevels_.end(), [&](const auto& level) { return level.first == skill; });
  if (it == skillsLevels_.end()) {
    // A skill without an entry counts as level 1, so its first raise stores 2.
    skillsLevels_.emplace_back(skill, 2);
  } else {
    ++it->second;
  }
  if (hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get()) hud->ShowHintPanel(&gameObject(), "Skill is improved", true);
}

}  // namespace items
