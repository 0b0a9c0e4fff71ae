#include "src/core/data/CoboldBossConfig.h"

#include "engine/DataAssets.h"

namespace core {

CoboldBossConfigData CoboldBossConfigData::FromData(const engine::DataReader& reader) {
  CoboldBossConfigData s;
  s.health = reader.Required<int>("health");
  s.projectileDamage = reader.Optional("projectileDamage", s.projectileDamage);
  s.meeleDamage = reader.Optional("meeleDamage", s.meeleDamage);
  return s;
}

void CoboldBossConfig::ApplyConfig(engine::bt::BehaviourTree& tree) const {
  InstallInt(tree, "projectileDamage", stats.projectileDamage);
}

void CoboldBossConfig::ReadStats(const engine::DataReader& reader) { stats = reader.As<CoboldBossConfigData>(); }

}  // namespace core
