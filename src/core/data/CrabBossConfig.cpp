#include "src/core/data/CrabBossConfig.h"

#include "engine/DataAssets.h"

namespace core {

CrabBossConfigData CrabBossConfigData::FromData(const engine::DataReader& reader) {
  CrabBossConfigData s;
  s.health = reader.Required<int>("health");
  s.projectileDamage = reader.Optional("projectileDamage", s.projectileDamage);
  s.meeleDamage = reader.Optional("meeleDamage", s.meeleDamage);
  s.mobHealth = reader.Optional("mobHealth", s.mobHealth);
  s.mobDamage = reader.Optional("mobDamage", s.mobDamage);
  s.spawnCrabs = reader.Optional("spawnCrabs", s.spawnCrabs);
  s.castSinProjectiles = reader.Optional("castSinProjectiles", s.castSinProjectiles);
  s.castProjectiles = reader.Optional("castProjectiles", s.castProjectiles);
  s.castSinProjectiles2 = reader.Optional("castSinProjectiles2", s.castSinProjectiles2);
  s.castProjectiles2 = reader.Optional("castProjectiles2", s.castProjectiles2);
  return s;
}

void CrabBossConfig::ApplyConfig(engine::bt::BehaviourTree& tree) const {
  InstallInt(tree, "projectileDamage", stats.projectileDamage);
  InstallInt(tree, "mobHealth", stats.mobHealth);
  InstallInt(tree, "mobDamage", stats.mobDamage);
  InstallBool(tree, "spawnCrabs", stats.spawnCrabs);
  InstallBool(tree, "castSinProjectiles", stats.castSinProjectiles);
  InstallBool(tree, "castProjectiles", stats.castProjectiles);
  InstallBool(tree, "castSinProjectiles2", stats.castSinProjectiles2);
  InstallBool(tree, "castProjectiles2", stats.castProjectiles2);
}

void CrabBossConfig::ReadStats(const engine::DataReader& reader) { stats = reader.As<CrabBossConfigData>(); }

}  // namespace core
