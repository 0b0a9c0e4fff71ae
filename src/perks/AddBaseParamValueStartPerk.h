#pragma once
#include <string>

#include "src/perks/HeroStartPerk.h"

namespace perks {

// Raises a hero's stats (0: not used); items build one per equipped item. The mana fields are
// authored but not applied.
class AddBaseParamValueStartPerk final : public HeroStartPerk {
 public:
  float baseHpAdd = 0, maxHpAdd = 0, speedAdd = 0, rotationSpeedAdd = 0, baseAttack = 0, skillPowerAdd = 0,
        resistAdd = 0, critChanceAdd = 0, critDamageAdd = 0, baseCastSpeed = 0, castSpeedAdd = 0, maxManaAdd = 0,
        maxHpMult = 0, speedMult = 0, rotationSpeedMult = 0, skillPowerMult = 0, resistMult = 0, critChanceMult = 0,
        castSpeedMult = 0, maxManaMult = 0;

  void Impact(engine::GameObject& hero) const override;
  // On the local hero, when there is one.
  void TalantApply() const override;
  // The first value set, of maxHpAdd, skillPowerAdd, resistAdd, critChanceAdd, critDamageAdd, then
  // the cast speed and the multipliers; fractions as percent.
  std::string GetValueForDescription(int val) const override;

  static constexpr auto OwnFields() {
    using P = AddBaseParamValueStartPerk;
    return engine::FieldTable{
        engine::Opt("baseHpAdd", &P::baseHpAdd), engine::Opt("maxHpAdd", &P::maxHpAdd),
        engine::Opt("speedAdd", &P::speedAdd), engine::Opt("rotationSpeedAdd", &P::rotationSpeedAdd),
        engine::Opt("baseAttack", &P::baseAttack), engine::Opt("skillPowerAdd", &P::skillPowerAdd),
        engine::Opt("resistAdd", &P::resistAdd), engine::Opt("critChanceAdd", &P::critChanceAdd),
        engine::Opt("critDamageAdd", &P::critDamageAdd), engine::Opt("baseCastSpeed", &P::baseCastSpeed),
        engine::Opt("castSpeedAdd", &P::castSpeedAdd), engine::Opt("maxManaAdd", &P::maxManaAdd),
        engine::Opt("maxHpMult", &P::maxHpMult), engine::Opt("speedMult", &P::speedMult),
        engine::Opt("rotationSpeedMult", &P::rotationSpeedMult), engine::Opt("skillPowerMult", &P::skillPowerMult),
        engine::Opt("resistMult", &P::resistMult), engine::Opt("critChanceMult", &P::critChanceMult),
        engine::Opt("castSpeedMult", &P::castSpeedMult), engine::Opt("maxManaMult", &P::maxManaMult),
    };
  }
};

}  // namespace perks
