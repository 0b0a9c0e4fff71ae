#pragma once

#include "engine/FieldTable.h"
#include "engine/Math.h"
#include "src/core/data/GameEffect.h"

namespace effects {

// A delayed hit: flat damage plus a share of the owner's skill power, times damageMult, plus a share
// of the target's maximum health; at least 1, at most maxDamage. What one application hits with
// travels in its own wait, never in the asset.
class DamageEffect final : public GameEffect {
 public:
  int damage = 0;
  float skillDamageCoeff = 1;
  float damageMult = 1;
  float damageHealthPercent = 0;
  int maxDamage = 1000;
  float damageDelay = 0;  // seconds
  engine::Vector3 force{0, 0, 0};

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;
  // The hit's amount against the target, 0 when the effect has no part that hits.
  int Amount(const engine::GameObject& affectedObject, const engine::GameObject* owner) const;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("damage", &DamageEffect::damage),
        engine::Opt("skillDamageCoeff", &DamageEffect::skillDamageCoeff),
        engine::Opt("damageMult", &DamageEffect::damageMult),
        engine::Opt("damageHealthPercent", &DamageEffect::damageHealthPercent),
        engine::Opt("maxDamage", &DamageEffect::maxDamage),
        engine::Opt("damageDelay", &DamageEffect::damageDelay),
        engine::Opt("force", &DamageEffect::force),
    };
  }
};

}  // namespace effects
