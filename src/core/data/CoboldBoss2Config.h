#pragma once
#include "engine/FieldTable.h"
#include "src/core/data/BossConfig.h"

namespace core {

// The stats of a CoboldBoss2Config.
struct CoboldBoss2ConfigData {
  int health = 0;
  int projectileDamage = 0;
  int meeleDamage = 0;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("health", &CoboldBoss2ConfigData::health),
        TreeVar(engine::Opt("projectileDamage", &CoboldBoss2ConfigData::projectileDamage)),
        engine::Opt("meeleDamage", &CoboldBoss2ConfigData::meeleDamage),
    };
  }
};

class CoboldBoss2Config final : public BossConfig {
 public:
  CoboldBoss2ConfigData stats;

  int GetHealth() const override { return stats.health; }
  int GetMeeleDamage() const override { return stats.meeleDamage; }
  // Installs the tree's variables.
  void ApplyConfig(engine::bt::BehaviourTree& tree) const override;
  void ReadStats(const engine::DataReader& reader) override;
};

}  // namespace core
