/*
 * Keeps the spider boss's tuning in a plain struct with a field table, and a config class that
 * answers the BossConfig interface from it. ReadStats fills stats; the getters and ApplyConfig
 * only read it, so before a read they work on the defaults.
 */
#pragma once
#include "engine/FieldTable.h"
#include "src/core/data/BossConfig.h"

namespace core {

// The stats of a SpiderBossConfig.
struct SpiderBossConfigData {
  int health = 0;
  int meeleDamage = 0;
  int projectileDamage = 0;
  int scatterProjectileDamage = 0;
  // The three cast flags start true, so a boss whose data omits them has them on.
  bool castprojectilesAfterJump = true;
  bool castprojectilesAfterJump2 = true;
  bool castprojectilesQueue = true;

  // Only projectileDamage is wrapped in TreeVar. The cast flags stay unwrapped because ApplyConfig
  // writes them under the tree's names.
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("health", &SpiderBossConfigData::health),
        engine::Opt("meeleDamage", &SpiderBossConfigData::meeleDamage),
        TreeVar(engine::Opt("projectileDamage", &SpiderBossConfigData::projectileDamage)),
        engine::Opt("scatterProjectileDamage", &SpiderBossConfigData::scatterProjectileDamage),
        engine::Opt("castprojectilesAfterJump", &SpiderBossConfigData::castprojectilesAfterJump),
        engine::Opt("castprojectilesAfterJump2", &SpiderBossConfigData::castprojectilesAfterJump2),
        engine::Opt("castprojectilesQueue", &SpiderBossConfigData::castprojectilesQueue),
    };
  }
};

class SpiderBossConfig final : public BossConfig {
 public:
  SpiderBossConfigData stats;

  int GetHealth() const override { return stats.health; }
  int GetMeeleDamage() const override { return stats.meeleDamage; }
  // Assigns the tree's variables.
  void ApplyConfig(engine::bt::BehaviourTree& tree) const override;
  // Replaces stats as a whole, so nothing from an earlier read remains.
  void ReadStats(const engine::DataReader& reader) override;
};

}  // namespace core
