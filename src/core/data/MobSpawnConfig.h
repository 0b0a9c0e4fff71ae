#pragma once
#include <string>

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

  static MobSpawnConfig FromData(const engine::DataReader& reader);
};

}  // namespace core
