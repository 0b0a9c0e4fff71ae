#pragma once
#include "src/core/data/BossConfig.h"

namespace core {

// The stats of a GhostBossConfig.
struct GhostBossConfigData {
  int health = 0;
  int projectileDamage = 0;
  int rayDamage = 0;
  int rayTickDamage = 0;
  int mobHealth = 0;
  int mobDamage = 0;
  bool castBlastRays = false;
  bool castChannelRays = false;
  bool castProjectiles = false;
  bool spawnMobs = false;

  static GhostBossConfigData FromData(const engine::DataReader& reader);
};

class GhostBossConfig final : public BossConfig {
 public:
  GhostBossConfigData stats;

  int GetHealth() const override { return stats.health; }
  int GetRayTickDamage() const override { return stats.rayTickDamage; }
  // Installs the tree's variables.
  void ApplyConfig(engine::bt::BehaviourTree& tree) const override;
  void ReadStats(const engine::DataReader& reader) override;
};

}  // namespace core
