#include "src/core/data/MushroomBoss2Config.h"

#include "engine/DataAssets.h"

namespace core {

MushroomBoss2ConfigData MushroomBoss2ConfigData::FromData(const engine::DataReader& reader) {
  MushroomBoss2ConfigData s;
  s.health = reader.Required<int>("health");
  s.projectileDamage = reader.Optional("projectileDamage", s.projectileDamage);
  s.throwProjectileDamage = reader.Optional("throwProjectileDamage", s.throwProjectileDamage);
  s.spawnDistance = reader.Optional("spawnDistance", s.spawnDistance);
  s.projectilesCount = reader.Optional("projectilesCount", s.projectilesCount);
  return s;
}

void MushroomBoss2Config::ApplyConfig(engine::bt::BehaviourTree& tree) const {
  AssignInt(tree, "projectileDamage", stats.projectileDamage);
  AssignInt(tree, "throwProjectileDamage", stats.throwProjectileDamage);
  AssignFloat(tree, "spawnDistance", stats.spawnDistance);
  AssignInt(tree, "projectilesCount", stats.projectilesCount);
}

void MushroomBoss2Config::ReadStats(const engine::DataReader& reader) { stats = reader.As<MushroomBoss2ConfigData>(); }

}  // namespace core
