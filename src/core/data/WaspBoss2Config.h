/*
 * Pairs the second wasp boss's stats with the config class that serves them. ReadStats has to run
 * first; until then health is 0 and both cast flags are off.
 */
#pragma once
#include "engine/FieldTable.h"
#include "src/core/data/BossConfig.h"

namespace core {

// The stats of a WaspBoss2Config.
struct WaspBoss2ConfigData {
  int health = 0;
  int meeleDamage = 0;
  int projectileDamage = 0;
  bool castProjectiles = false;
  bool castShatterProjetiles = false;

  // health is the one required key. The projectile damage and both cast flags are wrapped in
  // TreeVar, while meeleDamage is not and is reached through GetMeeleDamage.
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("health", &WaspBoss2ConfigData::health),
        engine::Opt("meeleDamage", &WaspBoss2ConfigData::meeleDamage),
        TreeVar(engine::Opt("projectileDamage", &WaspBoss2ConfigData::projectileDamage)),
        TreeVar(engine::Opt("castProjectiles", &WaspBoss2ConfigData::castProjectiles)),
        TreeVar(engine::Opt("castShatterProjetiles", &WaspBoss2ConfigData::castShatterProjetiles)),
    };
  }
};

class WaspBoss2Config final : public BossConfig {
 public:
  WaspBoss2ConfigData stats;

  int GetHealth() const override { return stats.health; }
  int GetMeeleDamage() const override { return stats.meeleDamage; }
  // Installs the tree's variables.
  void ApplyConfig(engine::bt::BehaviourTree& tree) const override;
  // Overwrites all of stats, so keys missing from the new data do not keep old values.
  void ReadStats(const engine::DataReader& reader) override;
};

}  // namespace core
