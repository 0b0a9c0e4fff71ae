#include "src/core/data/CoboldBoss2Config.h"

#include "engine/DataAssets.h"

namespace core {

CoboldBoss2ConfigData CoboldBoss2ConfigData::FromData(const engine::DataReader& reader) {
  CoboldBoss2ConfigData s;
  s.health = reader.Required<int>("health");
  s.projectileDamage = reader.Optional("projectileDamage", s.projectileDamage);
  s.meeleDamage = reader.Optional("meeleDamage", s.meeleDamage);
  return s;
}

void CoboldBoss2Config::ApplyConfig(engine::bt::BehaviourTree& tree) const {
  InstallInt(tree, "projectileDamage", stats.projectileDamage);
}

void CoboldBoss2Config::ReadStats(const engine::DataReader& reader) { stats = reader.As<CoboldBoss2ConfigData>(); }

}  // namespace core
