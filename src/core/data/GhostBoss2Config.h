#pragma once
#include "src/core/data/BossConfig.h"

namespace core {

// The stats of a GhostBoss2Config.
struct GhostBoss2ConfigData {
  int health = 0;
  int projectileDamage = 0;
  int rayDamage = 0;
  int mobHealth = 0;
  int mobDamage = 0;
  bool castBlastRays = false;
  bool castHomingProjectile = false;
  bool castProjectiles = false;
  bool spawnMobs = false;

  static GhostBoss2ConfigData FromData(const engine::DataReader& reader);
};

class GhostBoss2Config final : public BossConfig {
 public:
  GhostBoss2ConfigData stats;

  int GetHealth() const override { return stats.health; }
  // Installs the tree's variables.
  void ApplyConfig(engine::bt::BehaviourTree& tree) const override;
  void ReadStats(const engine::DataReader& reader) override;
};

}  // namespace core
