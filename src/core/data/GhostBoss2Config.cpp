#include "src/core/data/GhostBoss2Config.h"

#include "engine/DataAssets.h"

namespace core {

GhostBoss2ConfigData GhostBoss2ConfigData::FromData(const engine::DataReader& reader) {
  GhostBoss2ConfigData s;
  s.health = reader.Required<int>("health");
  s.projectileDamage = reader.Optional("projectileDamage", s.projectileDamage);
  s.rayDamage = reader.Optional("rayDamage", s.rayDamage);
  s.mobHealth = reader.Optional("mobHealth", s.mobHealth);
  s.mobDamage = reader.Optional("mobDamage", s.mobDamage);
  s.castBlastRays = reader.Optional("castBlastRays", s.castBlastRays);
  s.castHomingProjectile = reader.Optional("castHomingProjectile", s.castHomingProjectile);
  s.castProjectiles = reader.Optional("castProjectiles", s.castProjectiles);
  s.spawnMobs = reader.Optional("spawnMobs", s.spawnMobs);
  return s;
}

void GhostBoss2Config::ApplyConfig(engine::bt::BehaviourTree& tree) const {
  InstallInt(tree, "projectileDamage", stats.projectileDamage);
  InstallInt(tree, "rayDamage", stats.rayDamage);
  InstallInt(tree, "mobHealth", stats.mobHealth);
  InstallInt(tree, "mobDamage", stats.mobDamage);
  InstallBool(tree, "castBlastRays", stats.castBlastRays);
  InstallBool(tree, "castHomingProjectile", stats.castHomingProjectile);
  InstallBool(tree, "castProjectiles", stats.castProjectiles);
  InstallBool(tree, "spawnMobs", stats.spawnMobs);
}

void GhostBoss2Config::ReadStats(const engine::DataReader& reader) { stats = reader.As<GhostBoss2ConfigData>(); }

}  // namespace core
