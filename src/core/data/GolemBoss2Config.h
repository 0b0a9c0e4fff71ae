#pragma once
#include "src/core/data/BossConfig.h"

namespace core {

// The stats of a GolemBoss2Config.
struct GolemBoss2ConfigData {
  int health = 0;
  int meeleDamage = 0;
  int projectileDamage = 0;
  int ricochetProjectileDamage = 0;

  static GolemBoss2ConfigData FromData(const engine::DataReader& reader);
};

class GolemBoss2Config final : public BossConfig {
 public:
  GolemBoss2ConfigData stats;

  int GetHealth() const override { return stats.health; }
  int GetMeeleDamage() const override { return stats.meeleDamage; }
  // Installs the tree's variables.
  void ApplyConfig(engine::bt::BehaviourTree& tree) const override;
  void ReadStats(const engine::DataReader& reader) override;
};

}  // namespace core
