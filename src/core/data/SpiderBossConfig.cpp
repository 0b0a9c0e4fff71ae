#include "src/core/data/SpiderBossConfig.h"

#include "engine/DataAssets.h"

namespace core {

SpiderBossConfigData SpiderBossConfigData::FromData(const engine::DataReader& reader) {
  SpiderBossConfigData s;
  s.health = reader.Required<int>("health");
  s.meeleDamage = reader.Optional("meeleDamage", s.meeleDamage);
  s.projectileDamage = reader.Optional("projectileDamage", s.projectileDamage);
  s.scatterProjectileDamage = reader.Optional("scatterProjectileDamage", s.scatterProjectileDamage);
  s.castprojectilesAfterJump = reader.Optional("castprojectilesAfterJump", s.castprojectilesAfterJump);
  s.castprojectilesAfterJump2 = reader.Optional("castprojectilesAfterJump2", s.castprojectilesAfterJump2);
  s.castprojectilesQueue = reader.Optional("castprojectilesQueue", s.castprojectilesQueue);
  return s;
}

void SpiderBossConfig::ApplyConfig(engine::bt::BehaviourTree& tree) const {
  AssignInt(tree, "projectileDamage", stats.projectileDamage);
  AssignBool(tree, "castProjectiles", stats.castprojectilesAfterJump);
  AssignBool(tree, "castProjectiles2", stats.castprojectilesAfterJump2);
  AssignBool(tree, "castProjectiles3", stats.castprojectilesQueue);
}

void SpiderBossConfig::ReadStats(const engine::DataReader& reader) { stats = reader.As<SpiderBossConfigData>(); }

}  // namespace core
