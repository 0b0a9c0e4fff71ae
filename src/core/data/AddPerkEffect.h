/*
 * Declares a game effect whose perk number, value and single flag come from data through its field
 * table and are used when it is applied to a target.
 */
#pragma once
#include <cstdint>

#include "engine/FieldTable.h"
#include "src/core/data/GameEffect.h"

namespace effects {

// Gives the target a perk; perkType is a player::PerkType by number.
class AddPerkEffect final : public GameEffect {
 public:
  std::uint8_t perkType = 0;
  float value = 0;
  bool isSingle = true;

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;

  // Each key is optional: an entry without them keeps perkType 0, value 0 and isSingle true.
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("perkType", &AddPerkEffect::perkType),
        engine::Opt("value", &AddPerkEffect::value),
        engine::Opt("isSingle", &AddPerkEffect::isSingle),
    };
  }
};

}  // namespace effects
