#include "src/core/data/GhostBossConfig.h"

#include "engine/DataAssets.h"

namespace core {

GhostBossConfigData GhostBossConfigData::FromData(const engine::DataReader& reader) {
  GhostBossConfigData s;
  s.health = reader.Required<int>("health");
  s.projectileDamage = reader.Optional("projectileDamage", s.projectileDamage);
  s.rayDamage = reader.Optional("rayDamage", s.rayDamage);
  s.rayTickDamage = reader.Optional("rayTickDamage", s.rayTickDamage);
  s.mobHealth = reader.Optional("mobHealth", s.mobHealth);
  s.mobDamage = reader.Optional("mobDamage", s.mobDamage);
  s.castBlastRays = reader.Optional("castBlastRays", s.castBlastRays);
  s.castChannelRays = reader.Optional("castChannelRays", s.castChannelRays);
  s.castProjectiles = reader.Optional("castProjectiles", s.castProjectiles);
  s.spawnMobs = reader.Optional("spawnMobs", s.spawnMobs);
  return s;
}

void GhostBossConfig::ApplyConfig(engine::bt::BehaviourTree& tree) const {
  InstallInt(tree, "projectileDamage", stats.projectileDamage);
  InstallInt(tree, "rayDamage", stats.rayDamage);
  InstallInt(tree, "mobHealth", stats.mobHealth);
  InstallInt(tree, "mobDamage", stats.mobDamage);
  InstallBool(tree, "castBlastRays", stats.castBlastRays);
  InstallBool(tree, "castChannelRays", stats.castChannelRays);
  InstallBool(tree, "castProjectiles", stats.castProjectiles);
  InstallBool(tree, "spawnMobs", stats.spawnMobs);
}

void GhostBossConfig::ReadStats(const engine::DataReader& reader) { stats = reader.As<GhostBossConfigData>(); }

}  // namespace core
