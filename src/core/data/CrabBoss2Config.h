#pragma once
#include "engine/FieldTable.h"
#include "src/core/data/BossConfig.h"

namespace core {

// The stats of a CrabBoss2Config.
struct CrabBoss2ConfigData {
  int health = 0;
  int projectileDamage = 0;
  int meeleDamage = 0;
  int mobHealth = 0;
  int mobDamage = 0;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("health", &CrabBoss2ConfigData::health),
        TreeVar(engine::Opt("projectileDamage", &CrabBoss2ConfigData::projectileDamage)),
        engine::Opt("meeleDamage", &CrabBoss2ConfigData::meeleDamage),
        TreeVar(engine::Opt("mobHealth", &CrabBoss2ConfigData::mobHealth)),
        TreeVar(engine::Opt("mobDamage", &CrabBoss2ConfigData::mobDamage)),
    };
  }
};

class CrabBoss2Config final : public BossConfig {
 public:
  CrabBoss2ConfigData stats;

  int GetHealth() const override { return stats.health; }
  int GetMeeleDamage() const override { return stats.meeleDamage; }
  // Installs the tree's variables.
  void ApplyConfig(engine::bt::BehaviourTree& tree) const override;
  void ReadStats(const engine::DataReader& reader) override;
};

}  // namespace core
