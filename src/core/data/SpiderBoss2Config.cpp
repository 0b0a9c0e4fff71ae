#include "src/core/data/SpiderBoss2Config.h"

#include "engine/DataAssets.h"

namespace core {

SpiderBoss2ConfigData SpiderBoss2ConfigData::FromData(const engine::DataReader& reader) {
  SpiderBoss2ConfigData s;
  s.health = reader.Required<int>("health");
  s.meeleDamage = reader.Optional("meeleDamage", s.meeleDamage);
  s.projectileDamage = reader.Optional("projectileDamage", s.projectileDamage);
  s.castJumpProjectiles = reader.Optional("castJumpProjectiles", s.castJumpProjectiles);
  s.castJumpProjectiles2 = reader.Optional("castJumpProjectiles2", s.castJumpProjectiles2);
  s.castShatterProjectile = reader.Optional("castShatterProjectile", s.castShatterProjectile);
  return s;
}

void SpiderBoss2Config::ApplyConfig(engine::bt::BehaviourTree& tree) const {
  AssignInt(tree, "projectileDamage", stats.projectileDamage);
  AssignBool(tree, "castProjectiles", stats.castJumpProjectiles);
  AssignBool(tree, "castProjectiles2", stats.castJumpProjectiles2);
  AssignBool(tree, "castShatterProjectile", stats.castShatterProjectile);
}

void SpiderBoss2Config::ReadStats(const engine::DataReader& reader) { stats = reader.As<SpiderBoss2ConfigData>(); }

}  // namespace core
