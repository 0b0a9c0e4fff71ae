#pragma once
#include "src/core/data/AssetRefs.h"
#include "src/perks/HeroStartPerk.h"

namespace skills {
class SkillDescription;
}

namespace perks {

// Gives the hero a talent skill in its slot.
class SetSkillOnStart final : public HeroStartPerk {
 public:
  const skills::SkillDescription* skillDescription = nullptr;

  void Impact(engine::GameObject& hero) const override;
  // On the local hero, when there is one.
  void TalantApply() const override;

  static constexpr auto OwnFields() {
    return engine::FieldTable{engine::Req("skillDescription", &SetSkillOnStart::skillDescription, core::ReadSkillRef)};
  }
};

}  // namespace perks
