#pragma once
#include "src/core/data/BossConfig.h"

namespace core {

// The stats of a GolemBossOneHandConfig.
struct GolemBossOneHandConfigData {
  int health = 0;
  int meeleDamage = 0;
  int projectileDamage = 0;
  bool castProjectilesWave = false;
  bool castProjectilesSpiral = false;
  bool castCharge = false;
  bool castProjectilesWave2 = false;

  static GolemBossOneHandConfigData FromData(const engine::DataReader& reader);
};

class GolemBossOneHandConfig final : public BossConfig {
 public:
  GolemBossOneHandConfigData stats;

  int GetHealth() const override { return stats.health; }
  int GetMeeleDamage() const override { return stats.meeleDamage; }
  // Installs the tree's variables.
  void ApplyConfig(engine::bt::BehaviourTree& tree) const override;
  void ReadStats(const engine::DataReader& reader) override;
};

}  // namespace core
