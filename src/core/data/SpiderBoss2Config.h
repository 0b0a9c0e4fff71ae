#pragma once
#include "src/core/data/BossConfig.h"

namespace core {

// The stats of a SpiderBoss2Config.
struct SpiderBoss2ConfigData {
  int health = 0;
  int meeleDamage = 0;
  int projectileDamage = 0;
  bool castJumpProjectiles = false;
  bool castJumpProjectiles2 = false;
  bool castShatterProjectile = false;

  static SpiderBoss2ConfigData FromData(const engine::DataReader& reader);
};

class SpiderBoss2Config final : public BossConfig {
 public:
  SpiderBoss2ConfigData stats;

  int GetHealth() const override { return stats.health; }
  int GetMeeleDamage() const override { return stats.meeleDamage; }
  // Assigns the tree's variables.
  void ApplyConfig(engine::bt::BehaviourTree& tree) const override;
  void ReadStats(const engine::DataReader& reader) override;
};

}  // namespace core
