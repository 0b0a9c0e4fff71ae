#pragma once
#include "src/core/data/ApplyBuffEffect.h"
#include "src/core/data/AssetRefs.h"
#include "src/perks/HeroStartPerk.h"
#include "src/perks/PerkTypeRef.h"

namespace perks {

// Binding healing: the hero shares in the heals other heroes pick up, by healCoef.
class EnlightenedPerk final : public HeroStartPerk {
 public:
  float healCoef = 0;
  const effects::ApplyBuffEffect* healRuneBuffEffect = nullptr;
  player::PerkType perk = player::PerkType::binding_healing;

  void Impact(engine::GameObject& hero) const override;

  static constexpr auto OwnFields() {
    return engine::FieldTable{
        engine::Req("healCoef", &EnlightenedPerk::healCoef),
        engine::Req("healRuneBuffEffect", &EnlightenedPerk::healRuneBuffEffect, core::ReadEffectRefOf<effects::ApplyBuffEffect>),
        engine::Opt("perk", &EnlightenedPerk::perk, ReadPerkType),
    };
  }
};

}  // namespace perks
