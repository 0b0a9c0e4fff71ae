#pragma once
#include "src/core/data/BossConfig.h"

namespace core {

// The stats of a MushroomBossConfig.
struct MushroomBossConfigData {
  int health = 0;
  int projectileDamage = 0;
  int projectilesCount = 0;
  float spawnDistance = 0.0f;

  static MushroomBossConfigData FromData(const engine::DataReader& reader);
};

class MushroomBossConfig final : public BossConfig {
 public:
  MushroomBossConfigData stats;

  int GetHealth() const override { return stats.health; }
  // Assigns the tree's variables.
  void ApplyConfig(engine::bt::BehaviourTree& tree) const override;
  void ReadStats(const engine::DataReader& reader) override;
};

}  // namespace core
