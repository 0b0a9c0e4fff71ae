#pragma once
#include "src/core/data/BossConfig.h"

namespace core {

// The stats of a GolemBossConfig.
struct GolemBossConfigData {
  int health = 0;
  int meeleDamage = 0;
  int projectileDamage = 0;
  int ricochetProjectileDamage = 0;
  bool castRicochetProjectiles = true;
  bool castProjectiles = true;
  bool pursuit = true;
  bool castProjectiles2 = true;

  static GolemBossConfigData FromData(const engine::DataReader& reader);
};

class GolemBossConfig final : public BossConfig {
 public:
  GolemBossConfigData stats;

  int GetHealth() const override { return stats.health; }
  int GetMeeleDamage() const override { return stats.meeleDamage; }
  // Installs the tree's variables.
  void ApplyConfig(engine::bt::BehaviourTree& tree) const override;
  void ReadStats(const engine::DataReader& reader) override;
};

}  // namespace core
