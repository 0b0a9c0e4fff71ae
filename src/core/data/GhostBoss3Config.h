/*
 * Carries a boss's health and damage numbers from data to their users: health through GetHealth,
 * the rest as tree variables through ApplyConfig. Both give zeros until ReadStats has run.
 */
#pragma once
#include "engine/FieldTable.h"
#include "src/core/data/BossConfig.h"

namespace core {

// The stats of a GhostBoss3Config.
struct GhostBoss3ConfigData {
  int health = 0;
  int projectileDamage = 0;
  int rayDamage = 0;
  int mobHealth = 0;
  int mobDamage = 0;

  // Only health must be in the data; another stat left out stays 0 and goes to the tree as 0.
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("health", &GhostBoss3ConfigData::health),
        TreeVar(engine::Opt("projectileDamage", &GhostBoss3ConfigData::projectileDamage)),
        TreeVar(engine::Opt("rayDamage", &GhostBoss3ConfigData::rayDamage)),
        TreeVar(engine::Opt("mobHealth", &GhostBoss3ConfigData::mobHealth)),
        TreeVar(engine::Opt("mobDamage", &GhostBoss3ConfigData::mobDamage)),
    };
  }
};

class GhostBoss3Config final : public BossConfig {
 public:
  GhostBoss3ConfigData stats;

  int GetHealth() const override { return stats.health; }
  // Installs the tree's variables.
  void ApplyConfig(engine::bt::BehaviourTree& tree) const override;
  void ReadStats(const engine::DataReader& reader) override;
};

}  // namespace core
