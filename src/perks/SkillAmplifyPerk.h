/*
 * Data of a perk that pairs a list of skills with one effect. All three fields are optional when
 * read, and the one rule that joins them is checked in AfterRead once they are all known.
 */
#pragma once
#include <vector>

#include "src/core/data/AddProjectileAoeEffect.h"
#include "src/core/data/AddSkillAmplifyEffect.h"
#include "src/core/data/AssetRefs.h"
#include "src/perks/HeroStartPerk.h"

namespace skills {
class SkillDescription;
}

namespace perks {

// Gives the hero its perk skills, then amplifies the first one: with skillAmplifyEffect, or with
// addProjectileAoeEffect when that is not set.
class SkillAmplifyPerk final : public HeroStartPerk {
 public:
  // May be empty: the hero's skills are then left alone and only the effect is applied.
  std::vector<const skills::SkillDescription*> skillDescriptions;
  // Wins when both effects are set; the other is then ignored.
  const effects::AddSkillAmplifyEffect* skillAmplifyEffect = nullptr;
  const effects::AddProjectileAoeEffect* addProjectileAoeEffect = nullptr;

  void Impact(engine::GameObject& hero) const override;

  static constexpr auto OwnFields() {
    return engine::FieldTable{
        engine::Opt("skillDescriptions", &SkillAmplifyPerk::skillDescriptions, engine::EachOf(core::ReadSkillRef)),
        engine::Opt("skillAmplifyEffect", &SkillAmplifyPerk::skillAmplifyEffect,
                    core::ReadEffectRefOf<effects::AddSkillAmplifyEffect>),
        engine::Opt("addProjectileAoeEffect", &SkillAmplifyPerk::addProjectileAoeEffect,
                    core::ReadEffectRefOf<effects::AddProjectileAoeEffect>),
    };
  }
  // Needed because Opt fields are not missed one by one, while Impact relies on at least one of
  // the two effects.
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace perks
