/*
 * Declares a start perk that holds a reference to a projectile effect, read from data as a
 * required field.
 */
#pragma once
#include "src/core/data/AddProjectileEffect.h"
#include "src/core/data/AssetRefs.h"
#include "src/perks/HeroStartPerk.h"

namespace perks {

// The hero's projectiles carry one more hit effect.
class AddProjectileHitEffectPerk final : public HeroStartPerk {
 public:
  // Not owned here; Impact uses it without a null check.
  const effects::AddProjectileEffect* effect = nullptr;

  void Impact(engine::GameObject& hero) const override;

  static constexpr auto OwnFields() {
    return engine::FieldTable{
        engine::Req("effect", &AddProjectileHitEffectPerk::effect, core::ReadEffectRefOf<effects::AddProjectileEffect>),
    };
  }
};

}  // namespace perks
