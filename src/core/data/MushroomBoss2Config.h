/*
 * Pairs a plain stats struct, filled from data, with the BossConfig that serves it. ReadStats has
 * to run first: until then GetHealth returns 0 and ApplyConfig would write the zero defaults.
 */
#pragma once
#include "engine/FieldTable.h"
#include "src/core/data/BossConfig.h"

namespace core {

// The stats of a MushroomBoss2Config.
struct MushroomBoss2ConfigData {
  int health = 0;
  int projectileDamage = 0;
  int throwProjectileDamage = 0;
  float spawnDistance = 0.0f;
  int projectilesCount = 0;

  static constexpr auto Fields() {
    // Health is required and stands outside TreeVar, as it is handed out through GetHealth; the
    // optional stats wrapped in TreeVar stay 0 when omitted.
    return engine::FieldTable{
        engine::Req("health", &MushroomBoss2ConfigData::health),
        TreeVar(engine::Opt("projectileDamage", &MushroomBoss2ConfigData::projectileDamage)),
        TreeVar(engine::Opt("throwProjectileDamage", &MushroomBoss2ConfigData::throwProjectileDamage)),
        TreeVar(engine::Opt("spawnDistance", &MushroomBoss2ConfigData::spawnDistance)),
        TreeVar(engine::Opt("projectilesCount", &MushroomBoss2ConfigData::projectilesCount)),
    };
  }
};

class MushroomBoss2Config final : public BossConfig {
 public:
  MushroomBoss2ConfigData stats;

  int GetHealth() const override { return stats.health; }
  // Assigns the tree's variables.
  void ApplyConfig(engine::bt::BehaviourTree& tree) const override;
  void ReadStats(const engine::DataReader& reader) override;
};

}  // namespace core
