#pragma once
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/GameEffect.h"

namespace effects {

// Makes the projectiles of the skill in the target's first slot hurt around the first target hit
// (the improved kind: over a wider area).
class AddProjectileAoeEffect final : public GameEffect {
 public:
  float damagePercent = 0;
  std::string sprite;
  float radius = 0;
  bool improved = false;

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;
  std::string_view GetSprite() const override { return sprite; }

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("damagePercent", &AddProjectileAoeEffect::damagePercent),
        engine::Opt("sprite", &AddProjectileAoeEffect::sprite),
        engine::Opt("radius", &AddProjectileAoeEffect::radius),
    };
  }
};

}  // namespace effects
