#include "src/core/data/GolemBossOneHandConfig.h"

#include "engine/DataAssets.h"

namespace core {

GolemBossOneHandConfigData GolemBossOneHandConfigData::FromData(const engine::DataReader& reader) {
  GolemBossOneHandConfigData s;
  s.health = reader.Required<int>("health");
  s.meeleDamage = reader.Optional("meeleDamage", s.meeleDamage);
  s.projectileDamage = reader.Optional("projectileDamage", s.projectileDamage);
  s.castProjectilesWave = reader.Optional("castProjectilesWave", s.castProjectilesWave);
  s.castProjectilesSpiral = reader.Optional("castProjectilesSpiral", s.castProjectilesSpiral);
  s.castCharge = reader.Optional("castCharge", s.castCharge);
  s.castProjectilesWave2 = reader.Optional("castProjectilesWave2", s.castProjectilesWave2);
  return s;
}

void GolemBossOneHandConfig::ApplyConfig(engine::bt::BehaviourTree& tree) const {
  InstallInt(tree, "projectileDamage", stats.projectileDamage);
  InstallBool(tree, "castProjectilesWave", stats.castProjectilesWave);
  InstallBool(tree, "castProjectilesSpiral", stats.castProjectilesSpiral);
  InstallBool(tree, "castCharge", stats.castCharge);
  InstallBool(tree, "castProjectilesWave2", stats.castProjectilesWave2);
}

void GolemBossOneHandConfig::ReadStats(const engine::DataReader& reader) { stats = reader.As<GolemBossOneHandConfigData>(); }

}  // namespace core
