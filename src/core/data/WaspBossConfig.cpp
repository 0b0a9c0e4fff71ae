#include "src/core/data/WaspBossConfig.h"

#include "engine/DataAssets.h"

namespace core {

WaspBossConfigData WaspBossConfigData::FromData(const engine::DataReader& reader) {
  WaspBossConfigData s;
  s.health = reader.Required<int>("health");
  s.meeleDamage = reader.Optional("meeleDamage", s.meeleDamage);
  s.projectileDamage = reader.Optional("projectileDamage", s.projectileDamage);
  return s;
}

void WaspBossConfig::ApplyConfig(engine::bt::BehaviourTree& tree) const {
  InstallInt(tree, "projectileDamage", stats.projectileDamage);
}

void WaspBossConfig::ReadStats(const engine::DataReader& reader) { stats = reader.As<WaspBossConfigData>(); }

}  // namespace core
