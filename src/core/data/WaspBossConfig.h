/*
 * Pairs the wasp boss's three stats with the config class that serves them. ReadStats fills stats,
 * which the getters and ApplyConfig then read.
 */
#pragma once
#include "engine/FieldTable.h"
#include "src/core/data/BossConfig.h"

namespace core {

// The stats of a WaspBossConfig.
struct WaspBossConfigData {
  int health = 0;
  int meeleDamage = 0;
  int projectileDamage = 0;

  // Only projectileDamage is wrapped in TreeVar; health and meeleDamage are served by the getters.
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("health", &WaspBossConfigData::health),
        engine::Opt("meeleDamage", &WaspBossConfigData::meeleDamage),
        TreeVar(engine::Opt("projectileDamage", &WaspBossConfigData::projectileDamage)),
    };
  }
};

class WaspBossConfig final : public BossConfig {
 public:
  WaspBossConfigData stats;

  int GetHealth() const override { return stats.health; }
  int GetMeeleDamage() const override { return stats.meeleDamage; }
  // Installs the tree's variables.
  void ApplyConfig(engine::bt::BehaviourTree& tree) const override;
  // Assigns a whole new struct, dropping whatever stats held before.
  void ReadStats(const engine::DataReader& reader) override;
};

}  // namespace core
