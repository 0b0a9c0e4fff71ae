/*
 * Describes a game effect that alters a hero's stats, as one table of additive and multiplying
 * modifiers. The field table fills the members from data, and Apply, which is const, uses them
 * without changing the effect itself. One loaded effect can therefore serve repeated applications.
 */
#pragma once

#include "engine/FieldTable.h"
#include "src/core/data/GameEffect.h"

namespace effects {

// Permanent stat modifiers for the rest of the run; a field of 0 changes nothing. The maximum
// health added keeps the share of hit points and reaches the other clients.
class ChangePlayerParamsEffect final : public GameEffect {
 public:
  // The Add and Mult groups don't pair up fully: resistAdd has no Mult partner and armorMult has
  // no Add one.
  float hpFromBaseValueAdd = 0;
  float maxHpAdd = 0;
  float speedAdd = 0;
  float rotationSpeedAdd = 0;
  float skillPowerAdd = 0;
  float damageFromBaseValueAdd = 0;
  float resistAdd = 0;
  float critChanceAdd = 0;
  float castSpeedAdd = 0;
  // Zero is the neutral value here too, so a Mult field is not a bare factor, for which 1 would be
  // neutral.
  float maxHpMult = 0;
  float speedMult = 0;
  float rotationSpeedMult = 0;
  float skillPowerMult = 0;
  float armorMult = 0;
  float critChanceMult = 0;
  float castSpeedMult = 0;

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;

  static constexpr auto Fields() {
    // Every field is optional with a default of 0, so an entry that gives only speedAdd leaves the
    // other modifiers neutral. A new modifier needs a row here as well as a member; without the
    // row it stays at 0 whatever the data says.
    return engine::FieldTable{
        engine::Opt("hpFromBaseValueAdd", &ChangePlayerParamsEffect::hpFromBaseValueAdd),
        engine::Opt("maxHpAdd", &ChangePlayerParamsEffect::maxHpAdd),
        engine::Opt("speedAdd", &ChangePlayerParamsEffect::speedAdd),
        engine::Opt("rotationSpeedAdd", &ChangePlayerParamsEffect::rotationSpeedAdd),
        engine::Opt("skillPowerAdd", &ChangePlayerParamsEffect::skillPowerAdd),
        engine::Opt("damageFromBaseValueAdd", &ChangePlayerParamsEffect::damageFromBaseValueAdd),
        engine::Opt("resistAdd", &ChangePlayerParamsEffect::resistAdd),
        engine::Opt("critChanceAdd", &ChangePlayerParamsEffect::critChanceAdd),
        engine::Opt("castSpeedAdd", &ChangePlayerParamsEffect::castSpeedAdd),
        engine::Opt("maxHpMult", &ChangePlayerParamsEffect::maxHpMult),
        engine::Opt("speedMult", &ChangePlayerParamsEffect::speedMult),
        engine::Opt("rotationSpeedMult", &ChangePlayerParamsEffect::rotationSpeedMult),
        engine::Opt("skillPowerMult", &ChangePlayerParamsEffect::skillPowerMult),
        engine::Opt("armorMult", &ChangePlayerParamsEffect::armorMult),
        engine::Opt("critChanceMult", &ChangePlayerParamsEffect::critChanceMult),
        engine::Opt("castSpeedMult", &ChangePlayerParamsEffect::castSpeedMult),
    };
  }
};

}  // namespace effects
