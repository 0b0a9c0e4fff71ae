#pragma once
#include "src/core/data/BossConfig.h"

namespace core {

// The stats of a CrabBossConfig.
struct CrabBossConfigData {
  int health = 0;
  int projectileDamage = 0;
  int meeleDamage = 0;
  int mobHealth = 0;
  int mobDamage = 0;
  bool spawnCrabs = false;
  bool castSinProjectiles = false;
  bool castProjectiles = false;
  bool castSinProjectiles2 = false;
  bool castProjectiles2 = false;

  static CrabBossConfigData FromData(const engine::DataReader& reader);
};

class CrabBossConfig final : public BossConfig {
 public:
  CrabBossConfigData stats;

  int GetHealth() const override { return stats.health; }
  int GetMeeleDamage() const override { return stats.meeleDamage; }
  // Installs the tree's variables.
  void ApplyConfig(engine::bt::BehaviourTree& tree) const override;
  void ReadStats(const engine::DataReader& reader) override;
};

}  // namespace core
