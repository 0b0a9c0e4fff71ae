/*
 * Keeps a boss's stats between loading and use: ReadStats fills them, the getters return health
 * and meeleDamage, and ApplyConfig installs the remaining ones as tree variables.
 */
#pragma once
#include "engine/FieldTable.h"
#include "src/core/data/BossConfig.h"

namespace core {

// The stats of a GolemBossConfig.
struct GolemBossConfigData {
  int health = 0;
  int meeleDamage = 0;
  int projectileDamage = 0;
  // Left without a TreeVar mark since its tree variable is called projectileRicochetDamage;
  // ApplyConfig writes that one by name, so renaming it in the tree means changing the string
  // there.
  int ricochetProjectileDamage = 0;
  // These switches start true, so the data has to say false to turn one off; one it leaves out is
  // installed as true.
  bool castRicochetProjectiles = true;
  bool castProjectiles = true;
  bool pursuit = true;
  bool castProjectiles2 = true;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("health", &GolemBossConfigData::health),
        engine::Opt("meeleDamage", &GolemBossConfigData::meeleDamage),
        TreeVar(engine::Opt("projectileDamage", &GolemBossConfigData::projectileDamage)),
        engine::Opt("ricochetProjectileDamage", &GolemBossConfigData::ricochetProjectileDamage),
        TreeVar(engine::Opt("castRicochetProjectiles", &GolemBossConfigData::castRicochetProjectiles)),
        TreeVar(engine::Opt("castProjectiles", &GolemBossConfigData::castProjectiles)),
        TreeVar(engine::Opt("pursuit", &GolemBossConfigData::pursuit)),
        TreeVar(engine::Opt("castProjectiles2", &GolemBossConfigData::castProjectiles2)),
    };
  }
};

class GolemBossConfig final : public BossConfig {
 public:
  GolemBossConfigData stats;

  int GetHealth() const override { return stats.health; }
  int GetMeeleDamage() const override { return stats.meeleDamage; }
  // Installs the tree's variables.
  void ApplyConfig(engine::bt::BehaviourTree& tree) const override;
  void ReadStats(const engine::DataReader& reader) override;
};

}  // namespace core
