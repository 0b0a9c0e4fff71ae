/*
 * Couples the stats read from data with the BossConfig that hands them out. ReadStats replaces the
 * whole struct, so a stat set earlier does not survive it.
 */
#pragma once
#include "engine/FieldTable.h"
#include "src/core/data/BossConfig.h"

namespace core {

// The stats of a MushroomBossConfig.
struct MushroomBossConfigData {
  // Served by GetHealth and not wrapped in TreeVar below; it is 0 until ReadStats has run.
  int health = 0;
  int projectileDamage = 0;
  int projectilesCount = 0;
  float spawnDistance = 0.0f;

  // A stat added to the struct needs an entry here as well, or it keeps its default whatever the
  // file says.
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("health", &MushroomBossConfigData::health),
        TreeVar(engine::Opt("projectileDamage", &MushroomBossConfigData::projectileDamage)),
        TreeVar(engine::Opt("projectilesCount", &MushroomBossConfigData::projectilesCount)),
        TreeVar(engine::Opt("spawnDistance", &MushroomBossConfigData::spawnDistance)),
    };
  }
};

class MushroomBossConfig final : public BossConfig {
 public:
  MushroomBossConfigData stats;

  int GetHealth() const override { return stats.health; }
  // Assigns the tree's variables.
  void ApplyConfig(engine::bt::BehaviourTree& tree) const override;
  void ReadStats(const engine::DataReader& reader) override;
};

}  // namespace core
