#pragma once
#include <memory>
#include <string>

#include "src/perks/HeroStartPerk.h"
#include "src/perks/PerkTypeRef.h"

namespace perks {

// Raises the value of the hero's perk of a type (added when the hero has none), so that taking it
// again adds up in one perk entry.
class AmplifyEffectsPerk final : public HeroStartPerk {
 public:
  float perkValue = 0;
  player::PerkType perkType = player::PerkType::none;

  void Impact(engine::GameObject& hero) const override;
  // On the local hero, when there is one.
  void TalantApply() const override;
  std::shared_ptr<const HeroStartPerk> GetAmplifiedPerk(float addVal) const override;
  // perkValue × val as percent.
  std::string GetValueForDescription(int val) const override;
  float GetValue() const override { return perkValue; }

  static constexpr auto OwnFields() {
    return engine::FieldTable{
        engine::Req("perkValue", &AmplifyEffectsPerk::perkValue),
        engine::Req("perkType", &AmplifyEffectsPerk::perkType, ReadPerkType),
    };
  }
};

}  // namespace perks
