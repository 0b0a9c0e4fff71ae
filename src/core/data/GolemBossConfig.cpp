#include "src/core/data/GolemBossConfig.h"

#include "engine/DataAssets.h"

namespace core {

GolemBossConfigData GolemBossConfigData::FromData(const engine::DataReader& reader) {
  GolemBossConfigData s;
  s.health = reader.Required<int>("health");
  s.meeleDamage = reader.Optional("meeleDamage", s.meeleDamage);
  s.projectileDamage = reader.Optional("projectileDamage", s.projectileDamage);
  s.ricochetProjectileDamage = reader.Optional("ricochetProjectileDamage", s.ricochetProjectileDamage);
  s.castRicochetProjectiles = reader.Optional("castRicochetProjectiles", s.castRicochetProjectiles);
  s.castProjectiles = reader.Optional("castProjectiles", s.castProjectiles);
  s.pursuit = reader.Optional("pursuit", s.pursuit);
  s.castProjectiles2 = reader.Optional("castProjectiles2", s.castProjectiles2);
  return s;
}

void GolemBossConfig::ApplyConfig(engine::bt::BehaviourTree& tree) const {
  InstallInt(tree, "projectileDamage", stats.projectileDamage);
  InstallInt(tree, "projectileRicochetDamage", stats.ricochetProjectileDamage);
  InstallBool(tree, "castRicochetProjectiles", stats.castRicochetProjectiles);
  InstallBool(tree, "castProjectiles", stats.castProjectiles);
  InstallBool(tree, "pursuit", stats.pursuit);
  InstallBool(tree, "castProjectiles2", stats.castProjectiles2);
}

void GolemBossConfig::ReadStats(const engine::DataReader& reader) { stats = reader.As<GolemBossConfigData>(); }

}  // namespace core
