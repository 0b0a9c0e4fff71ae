#pragma once

#include "engine/FieldTable.h"
#include "src/core/data/GameEffect.h"

namespace effects {

// A delayed hit of a share of the projectile hit that carried it (its non-critical damage); 0
// without a hit record.
class DamageEffectFromWeapon final : public GameEffect {
 public:
  float damageWeaponPercent = 0;
  float damageDelay = 0;  // seconds

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("damageWeaponPercent", &DamageEffectFromWeapon::damageWeaponPercent),
        engine::Opt("damageDelay", &DamageEffectFromWeapon::damageDelay),
    };
  }
};

}  // namespace effects
