#include "src/core/data/GhostBoss3Config.h"

#include "engine/DataAssets.h"

namespace core {

GhostBoss3ConfigData GhostBoss3ConfigData::FromData(const engine::DataReader& reader) {
  GhostBoss3ConfigData s;
  s.health = reader.Required<int>("health");
  s.projectileDamage = reader.Optional("projectileDamage", s.projectileDamage);
  s.rayDamage = reader.Optional("rayDamage", s.rayDamage);
  s.mobHealth = reader.Optional("mobHealth", s.mobHealth);
  s.mobDamage = reader.Optional("mobDamage", s.mobDamage);
  return s;
}

void GhostBoss3Config::ApplyConfig(engine::bt::BehaviourTree& tree) const {
  InstallInt(tree, "projectileDamage", stats.projectileDamage);
  InstallInt(tree, "rayDamage", stats.rayDamage);
  InstallInt(tree, "mobHealth", stats.mobHealth);
  InstallInt(tree, "mobDamage", stats.mobDamage);
}

void GhostBoss3Config::ReadStats(const engine::DataReader& reader) { stats = reader.As<GhostBoss3ConfigData>(); }

}  // namespace core
