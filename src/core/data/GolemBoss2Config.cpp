#include "src/core/data/GolemBoss2Config.h"

#include "engine/DataAssets.h"

namespace core {

GolemBoss2ConfigData GolemBoss2ConfigData::FromData(const engine::DataReader& reader) {
  GolemBoss2ConfigData s;
  s.health = reader.Required<int>("health");
  s.meeleDamage = reader.Optional("meeleDamage", s.meeleDamage);
  s.projectileDamage = reader.Optional("projectileDamage", s.projectileDamage);
  s.ricochetProjectileDamage = reader.Optional("ricochetProjectileDamage", s.ricochetProjectileDamage);
  return s;
}

void GolemBoss2Config::ApplyConfig(engine::bt::BehaviourTree& tree) const {
  InstallInt(tree, "projectileDamage", stats.projectileDamage);
  InstallInt(tree, "projectileRicochetDamage", stats.ricochetProjectileDamage);
}

void GolemBoss2Config::ReadStats(const engine::DataReader& reader) { stats = reader.As<GolemBoss2ConfigData>(); }

}  // namespace core
