#pragma once
#include <vector>

#include "src/core/data/AssetRefs.h"
#include "src/perks/HeroStartPerk.h"

namespace skills {
class SkillDescription;
}

namespace perks {

// Gives the hero perk skills in their slots; a player's fire button shows the first one's icon.
class ChangeBaseSkillPerk final : public HeroStartPerk {
 public:
  std::vector<const skills::SkillDescription*> skillDescriptions;

  void Impact(engine::GameObject& hero) const override;

  static constexpr auto OwnFields() {
    return engine::FieldTable{
        engine::Req("skillDescriptions", &ChangeBaseSkillPerk::skillDescriptions, engine::EachOf(core::ReadSkillRef))};
  }
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace perks
