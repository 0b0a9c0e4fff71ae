#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace dungeon {
class CollisionDetecter;
}

namespace skills {

// A lava floor with a safe area: every lavaDamagePeriod seconds it hurts each hero on the lava and
// not in the safe area. Every client runs it; the heroes' health takes the hit only where it is owned.
class LavaDamage final : public engine::Component {
 public:
  // Template values.
  void SetZones(dungeon::CollisionDetecter* lavaZone, dungeon::CollisionDetecter* safeZone);

  void OnEnable() override;

 private:
  engine::Routine Burn();

  engine::Ref<dungeon::CollisionDetecter> lavaZone_;
  engine::Ref<dungeon::CollisionDetecter> safeZone_;
  std::int32_t lavaDamageValue_ = 8;
  float lavaDamagePeriod_ = 0.1f;
  // The heroes of one tick, kept between ticks: a hit may change the zones' sets.
  std::vector<engine::Ref<engine::GameObject>> burning_;
};

}  // namespace skills
