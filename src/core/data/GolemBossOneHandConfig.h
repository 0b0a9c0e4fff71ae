/*
 * Passes a boss's stats on by two routes once ReadStats has filled them: health and meeleDamage
 * through the getters, projectileDamage and the four cast switches through ApplyConfig into the
 * behaviour tree.
 */
#pragma once
#include "engine/FieldTable.h"
#include "src/core/data/BossConfig.h"

namespace core {

// The stats of a GolemBossOneHandConfig.
struct GolemBossOneHandConfigData {
  int health = 0;
  // Read through GetMeeleDamage and not installed in the tree, as it has no TreeVar mark.
  int meeleDamage = 0;
  int projectileDamage = 0;
  // The switches start false, so the data names those it wants on: with castCharge alone set to
  // true, the tree gets false for both waves and the spiral.
  bool castProjectilesWave = false;
  bool castProjectilesSpiral = false;
  bool castCharge = false;
  bool castProjectilesWave2 = false;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("health", &GolemBossOneHandConfigData::health),
        engine::Opt("meeleDamage", &GolemBossOneHandConfigData::meeleDamage),
        TreeVar(engine::Opt("projectileDamage", &GolemBossOneHandConfigData::projectileDamage)),
        TreeVar(engine::Opt("castProjectilesWave", &GolemBossOneHandConfigData::castProjectilesWave)),
        TreeVar(engine::Opt("castProjectilesSpiral", &GolemBossOneHandConfigData::castProjectilesSpiral)),
        TreeVar(engine::Opt("castCharge", &GolemBossOneHandConfigData::castCharge)),
        TreeVar(engine::Opt("castProjectilesWave2", &GolemBossOneHandConfigData::castProjectilesWave2)),
    };
  }
};

class GolemBossOneHandConfig final : public BossConfig {
 public:
  GolemBossOneHandConfigData stats;

  int GetHealth() const override { return stats.health; }
  int GetMeeleDamage() const override { return stats.meeleDamage; }
  // Installs the tree's variables.
  void ApplyConfig(engine::bt::BehaviourTree& tree) const override;
  void ReadStats(const engine::DataReader& reader) override;
};

}  // namespace core
