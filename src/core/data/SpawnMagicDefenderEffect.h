#pragma once
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/GameEffect.h"

namespace effects {

// Summons a magic defender for the target: the defender's template, and an optional effect at its
// fire point, are created over the room service by the applying client, which then owns them.
class SpawnMagicDefenderEffect final : public GameEffect {
 public:
  std::string magicDefendePrefabr;
  std::string spawnFx;  // networked template; empty: none

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("magicDefendePrefabr", &SpawnMagicDefenderEffect::magicDefendePrefabr),
        engine::Opt("spawnFx", &SpawnMagicDefenderEffect::spawnFx),
    };
  }
};

}  // namespace effects
