#pragma once
#include "engine/FieldTable.h"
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

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("health", &CrabBossConfigData::health),
        TreeVar(engine::Opt("projectileDamage", &CrabBossConfigData::projectileDamage)),
        engine::Opt("meeleDamage", &CrabBossConfigData::meeleDamage),
        TreeVar(engine::Opt("mobHealth", &CrabBossConfigData::mobHealth)),
        TreeVar(engine::Opt("mobDamage", &CrabBossConfigData::mobDamage)),
        TreeVar(engine::Opt("spawnCrabs", &CrabBossConfigData::spawnCrabs)),
        TreeVar(engine::Opt("castSinProjectiles", &CrabBossConfigData::castSinProjectiles)),
        TreeVar(engine::Opt("castProjectiles", &CrabBossConfigData::castProjectiles)),
        TreeVar(engine::Opt("castSinProjectiles2", &CrabBossConfigData::castSinProjectiles2)),
        TreeVar(engine::Opt("castProjectiles2", &CrabBossConfigData::castProjectiles2)),
    };
  }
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
