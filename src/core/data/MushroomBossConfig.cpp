#include "src/core/data/MushroomBossConfig.h"

#include "engine/DataAssets.h"

namespace core {

MushroomBossConfigData MushroomBossConfigData::FromData(const engine::DataReader& reader) {
  MushroomBossConfigData s;
  s.health = reader.Required<int>("health");
  s.projectileDamage = reader.Optional("projectileDamage", s.projectileDamage);
  s.projectilesCount = reader.Optional("projectilesCount", s.projectilesCount);
  s.spawnDistance = reader.Optional("spawnDistance", s.spawnDistance);
  return s;
}

void MushroomBossConfig::ApplyConfig(engine::bt::BehaviourTree& tree) const {
  AssignInt(tree, "projectileDamage", stats.projectileDamage);
  AssignInt(tree, "projectilesCount", stats.projectilesCount);
  AssignFloat(tree, "spawnDistance", stats.spawnDistance);
}

void MushroomBossConfig::ReadStats(const engine::DataReader& reader) { stats = reader.As<MushroomBossConfigData>(); }

}  // namespace core
