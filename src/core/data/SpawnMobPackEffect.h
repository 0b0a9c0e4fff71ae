#pragma once
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/GameEffect.h"

namespace effects {

// An inventory item's summons: once the master confirms its user stands in a room with every
// player, the master makes the mob spawner template there and the item is used up. In a fight,
// outside a room or with a player elsewhere it refuses with a hint and the item stays.
class SpawnMobPackEffect final : public GameEffect {
 public:
  std::string mobSpawnerPrefab;

  // data: the inventory item used.
  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;

  static constexpr auto Fields() {
    return engine::FieldTable{engine::Req("mobSpawnerPrefab", &SpawnMobPackEffect::mobSpawnerPrefab)};
  }
};

}  // namespace effects
