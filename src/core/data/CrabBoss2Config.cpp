#include "src/core/data/CrabBoss2Config.h"

#include "engine/DataAssets.h"

namespace core {

CrabBoss2ConfigData CrabBoss2ConfigData::FromData(const engine::DataReader& reader) {
  CrabBoss2ConfigData s;
  s.health = reader.Required<int>("health");
  s.projectileDamage = reader.Optional("projectileDamage", s.projectileDamage);
  s.meeleDamage = reader.Optional("meeleDamage", s.meeleDamage);
  s.mobHealth = reader.Optional("mobHealth", s.mobHealth);
  s.mobDamage = reader.Optional("mobDamage", s.mobDamage);
  return s;
}

void CrabBoss2Config::ApplyConfig(engine::bt::BehaviourTree& tree) const {
  InstallInt(tree, "projectileDamage", stats.projectileDamage);
  InstallInt(tree, "mobHealth", stats.mobHealth);
  InstallInt(tree, "mobDamage", stats.mobDamage);
}

void CrabBoss2Config::ReadStats(const engine::DataReader& reader) { stats = reader.As<CrabBoss2ConfigData>(); }

}  // namespace core
