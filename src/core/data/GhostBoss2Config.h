/*
 * Holds one boss's stats and hands them out two ways: GetHealth returns health directly, while
 * ApplyConfig passes the TreeVar fields to the behaviour tree. ReadStats has to run first, since
 * until then the stats are all 0 or false.
 */
#pragma once
#include "engine/FieldTable.h"
#include "src/core/data/BossConfig.h"

namespace core {

// The stats of a GhostBoss2Config.
struct GhostBoss2ConfigData {
  int health = 0;
  int projectileDamage = 0;
  int rayDamage = 0;
  int mobHealth = 0;
  int mobDamage = 0;
  // A switch missing from the data keeps this false, and false is what the tree is then given.
  bool castBlastRays = false;
  bool castHomingProjectile = false;
  bool castProjectiles = false;
  bool spawnMobs = false;

  // health carries no TreeVar mark, so it is had from GetHealth and is not installed as a tree
  // variable.
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("health", &GhostBoss2ConfigData::health),
        TreeVar(engine::Opt("projectileDamage", &GhostBoss2ConfigData::projectileDamage)),
        TreeVar(engine::Opt("rayDamage", &GhostBoss2ConfigData::rayDamage)),
        TreeVar(engine::Opt("mobHealth", &GhostBoss2ConfigData::mobHealth)),
        TreeVar(engine::Opt("mobDamage", &GhostBoss2ConfigData::mobDamage)),
        TreeVar(engine::Opt("castBlastRays", &GhostBoss2ConfigData::castBlastRays)),
        TreeVar(engine::Opt("castHomingProjectile", &GhostBoss2ConfigData::castHomingProjectile)),
        TreeVar(engine::Opt("castProjectiles", &GhostBoss2ConfigData::castProjectiles)),
        TreeVar(engine::Opt("spawnMobs", &GhostBoss2ConfigData::spawnMobs)),
    };
  }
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
