#pragma once
#include "src/core/data/BossConfig.h"

namespace core {

// The stats of a WaspBoss2Config.
struct WaspBoss2ConfigData {
  int health = 0;
  int meeleDamage = 0;
  int projectileDamage = 0;
  bool castProjectiles = false;
  bool castShatterProjetiles = false;

  static WaspBoss2ConfigData FromData(const engine::DataReader& reader);
};

class WaspBoss2Config final : public BossConfig {
 public:
  WaspBoss2ConfigData stats;

  int GetHealth() const override { return stats.health; }
  int GetMeeleDamage() const override { return stats.meeleDamage; }
  // Installs the tree's variables.
  void ApplyConfig(engine::bt::BehaviourTree& tree) const override;
  void ReadStats(const engine::DataReader& reader) override;
};

}  // namespace core
