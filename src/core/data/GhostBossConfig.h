/*
 * Splits one boss's stats between two routes: ApplyConfig installs the TreeVar fields in the
 * behaviour tree, while health and rayTickDamage are fetched through getters. ReadStats replaces
 * the whole stats struct, so it has to come before both.
 */
#pragma once
#include "engine/FieldTable.h"
#include "src/core/data/BossConfig.h"

namespace core {

// The stats of a GhostBossConfig.
struct GhostBossConfigData {
  int health = 0;
  int projectileDamage = 0;
  int rayDamage = 0;
  // Not marked TreeVar, unlike rayDamage: the value leaves this config through GetRayTickDamage,
  // and ApplyConfig installs no variable for it.
  int rayTickDamage = 0;
  int mobHealth = 0;
  int mobDamage = 0;
  // A flag absent from the data is false: if the data sets just castProjectiles to true, the tree
  // gets true for that one and false for the other three.
  bool castBlastRays = false;
  bool castChannelRays = false;
  bool castProjectiles = false;
  bool spawnMobs = false;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("health", &GhostBossConfigData::health),
        TreeVar(engine::Opt("projectileDamage", &GhostBossConfigData::projectileDamage)),
        TreeVar(engine::Opt("rayDamage", &GhostBossConfigData::rayDamage)),
        engine::Opt("rayTickDamage", &GhostBossConfigData::rayTickDamage),
        TreeVar(engine::Opt("mobHealth", &GhostBossConfigData::mobHealth)),
        TreeVar(engine::Opt("mobDamage", &GhostBossConfigData::mobDamage)),
        TreeVar(engine::Opt("castBlastRays", &GhostBossConfigData::castBlastRays)),
        TreeVar(engine::Opt("castChannelRays", &GhostBossConfigData::castChannelRays)),
        TreeVar(engine::Opt("castProjectiles", &GhostBossConfigData::castProjectiles)),
        TreeVar(engine::Opt("spawnMobs", &GhostBossConfigData::spawnMobs)),
    };
  }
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
