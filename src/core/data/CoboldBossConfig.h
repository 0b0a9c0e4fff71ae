#pragma once
#include "engine/FieldTable.h"
#include "src/core/data/BossConfig.h"

namespace core {

// The stats of a CoboldBossConfig.
struct CoboldBossConfigData {
  int health = 0;
  int projectileDamage = 0;
  int meeleDamage = 0;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("health", &CoboldBossConfigData::health),
        TreeVar(engine::Opt("projectileDamage", &CoboldBossConfigData::projectileDamage)),
        engine::Opt("meeleDamage", &CoboldBossConfigData::meeleDamage),
    };
  }
};

class CoboldBossConfig final : public BossConfig {
 public:
  CoboldBossConfigData stats;

  int GetHealth() const override { return stats.health; }
  int GetMeeleDamage() const override { return stats.meeleDamage; }
  // Installs the tree's variables.
  void ApplyConfig(engine::bt::BehaviourTree& tree) const override;
  void ReadStats(const engine::DataReader& reader) override;
};

}  // namespace core
