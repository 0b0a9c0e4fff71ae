/*
 * Hands the perk's skills to the hero's SkillController and then applies one of two effects. The
 * skills go first so that the effect finds them in place.
 */
#include "src/perks/SkillAmplifyPerk.h"

#include "engine/GameObject.h"
#include "src/skills/core/SkillController.h"

namespace perks {

void SkillAmplifyPerk::Impact(engine::GameObject& hero) const {
  if (auto* skills = hero.GetComponent<skills::SkillController>(); skills && !skillDescriptions.empty()) {
    skills->InitPerkSkills(skillDescriptions);
  }
  if (skillAmplifyEffect) {
    skillAmplifyEffect->Apply(hero, nullptr, nullptr, {});
  } else {
    // Used without a null check because AfterRead reports a perk that has neither effect.
    addProjectileAoeEffect->Apply(hero, nullptr, nullptr, {});
  }
}

void SkillAmplifyPerk::AfterRead(const engine::DataReader& reader) const {
  HeroStartPerk::AfterRead(reader);
  if (!skillAmplifyEffect && !addProjectileAoeEffect) reader.Fail("skillAmplifyEffect", "an amplifying effect or an area one");
}

}  // namespace perks
