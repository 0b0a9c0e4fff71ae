/*
 * Holds the health, damage and attack switches of one boss. ReadStats fills them from data, after
 * which the getters give out health and melee damage and ApplyConfig passes the remaining values
 * to the behaviour tree.
 */
#pragma once
#include "engine/FieldTable.h"
#include "src/core/data/BossConfig.h"

namespace core {

// The stats of a SpiderBoss2Config.
struct SpiderBoss2ConfigData {
  int health = 0;
  int meeleDamage = 0;
  int projectileDamage = 0;
  // Reaches the tree as "castProjectiles", and the next flag as "castProjectiles2", which is why
  // neither is marked TreeVar below.
  bool castJumpProjectiles = false;
  bool castJumpProjectiles2 = false;
  bool castShatterProjectile = false;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("health", &SpiderBoss2ConfigData::health),
        engine::Opt("meeleDamage", &SpiderBoss2ConfigData::meeleDamage),
        TreeVar(engine::Opt("projectileDamage", &SpiderBoss2ConfigData::projectileDamage)),
        engine::Opt("castJumpProjectiles", &SpiderBoss2ConfigData::castJumpProjectiles),
        engine::Opt("castJumpProjectiles2", &SpiderBoss2ConfigData::castJumpProjectiles2),
        TreeVar(engine::Opt("castShatterProjectile", &SpiderBoss2ConfigData::castShatterProjectile)),
    };
  }
};

class SpiderBoss2Config final : public BossConfig {
 public:
  SpiderBoss2ConfigData stats;

  int GetHealth() const override { return stats.health; }
  int GetMeeleDamage() const override { return stats.meeleDamage; }
  // Assigns the tree's variables.
  void ApplyConfig(engine::bt::BehaviourTree& tree) const override;
  // Replaces the stats as a whole, so optional values missing from the data fall back to 0 or
  // false.
  void ReadStats(const engine::DataReader& reader) override;
};

}  // namespace core
