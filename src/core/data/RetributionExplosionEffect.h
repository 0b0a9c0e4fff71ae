#pragma once
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/GameEffect.h"

namespace effects {

// The blast of an Angel's retribution projectile: four beams along the ground axes from the hit,
// each mob they touch damaged once. Every Angel applies its own copy, which carries its damage;
// a bot Angel's blasts are worked out on the master client only.
class RetributionExplosionEffect final : public GameEffect {
 public:
  int damage = 0;  // per mob, written by the perk before use
  float rayLength = 10;
  float rayWidth = 3;  // radius of each beam's sphere cast
  std::string rayFx;   // pooled effect at the hit, despawned after 0.5 s

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("damage", &RetributionExplosionEffect::damage),
        engine::Opt("rayLength", &RetributionExplosionEffect::rayLength),
        engine::Opt("rayWidth", &RetributionExplosionEffect::rayWidth),
        engine::Opt("rayFx", &RetributionExplosionEffect::rayFx),
    };
  }
};

}  // namespace effects
