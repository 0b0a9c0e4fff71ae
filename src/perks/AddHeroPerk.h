#pragma once
#include "src/perks/HeroStartPerk.h"
#include "src/perks/PerkTypeRef.h"

namespace perks {

// Gives the hero one single perk of a type and value.
class AddHeroPerk final : public HeroStartPerk {
 public:
  float perkValue = 0;
  player::PerkType perk = player::PerkType::none;

  void Impact(engine::GameObject& hero) const override;

  static constexpr auto OwnFields() {
    return engine::FieldTable{
        engine::Req("perkValue", &AddHeroPerk::perkValue),
        engine::Req("perk", &AddHeroPerk::perk, ReadPerkType),
    };
  }
};

}  // namespace perks
