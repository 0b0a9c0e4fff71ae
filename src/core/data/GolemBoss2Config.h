/*
 * Feeds a boss's numbers to getters and to tree variables, both of which give zeros until
 * ReadStats has filled stats.
 */
#pragma once
#include "engine/FieldTable.h"
#include "src/core/data/BossConfig.h"

namespace core {

// The stats of a GolemBoss2Config.
struct GolemBoss2ConfigData {
  int health = 0;
  int meeleDamage = 0;
  int projectileDamage = 0;
  // Has no TreeVar mark because the tree knows it by another name: ApplyConfig writes it
  // separately, so a 7 here becomes the variable projectileRicochetDamage with the value 7.
  int ricochetProjectileDamage = 0;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("health", &GolemBoss2ConfigData::health),
        engine::Opt("meeleDamage", &GolemBoss2ConfigData::meeleDamage),
        TreeVar(engine::Opt("projectileDamage", &GolemBoss2ConfigData::projectileDamage)),
        engine::Opt("ricochetProjectileDamage", &GolemBoss2ConfigData::ricochetProjectileDamage),
    };
  }
};

class GolemBoss2Config final : public BossConfig {
 public:
  GolemBoss2ConfigData stats;

  int GetHealth() const override { return stats.health; }
  int GetMeeleDamage() const override { return stats.meeleDamage; }
  // Installs the tree's variables.
  void ApplyConfig(engine::bt::BehaviourTree& tree) const override;
  void ReadStats(const engine::DataReader& reader) override;
};

}  // namespace core
