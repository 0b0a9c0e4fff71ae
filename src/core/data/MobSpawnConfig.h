#pragma once
#include <string>

#include "engine/FieldTable.h"

namespace engine {
class DataReader;
}

namespace core {

// A mob's base damage and health and their increase per mob level.
struct MobSpawnConfig {
  MobSpawnConfig() = default;
  MobSpawnConfig(int damage_, int damageAdd_, int health_, int healthAdd_)
      : damage(damage_), damageAdd(damageAdd_), health(health_), healthAdd(healthAdd_) {}

  int damage = 0;
  int damageAdd = 0;
  int health = 0;
  int healthAdd = 0;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("damage", &MobSpawnConfig::damage),
        engine::Req("damageAdd", &MobSpawnConfig::damageAdd),
        engine::Req("health", &MobSpawnConfig::health),
        engine::Req("healthAdd", &MobSpawnConfig::healthAdd),
    };
  }
  // Fails the file on values the game cannot use.
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace core
