#include "src/core/data/WaspBoss2Config.h"

#include "engine/DataAssets.h"

namespace core {

WaspBoss2ConfigData WaspBoss2ConfigData::FromData(const engine::DataReader& reader) {
  WaspBoss2ConfigData s;
  s.health = reader.Required<int>("health");
  s.meeleDamage = reader.Optional("meeleDamage", s.meeleDamage);
  s.projectileDamage = reader.Optional("projectileDamage", s.projectileDamage);
  s.castProjectiles = reader.Optional("castProjectiles", s.castProjectiles);
  s.castShatterProjetiles = reader.Optional("castShatterProjetiles", s.castShatterProjetiles);
  return s;
}

void WaspBoss2Config::ApplyConfig(engine::bt::BehaviourTree& tree) const {
  InstallInt(tree, "projectileDamage", stats.projectileDamage);
  InstallBool(tree, "castProjectiles", stats.castProjectiles);
  InstallBool(tree, "castShatterProjetiles", stats.castShatterProjetiles);
}

void WaspBoss2Config::ReadStats(const engine::DataReader& reader) { stats = reader.As<WaspBoss2ConfigData>(); }

}  // namespace core
