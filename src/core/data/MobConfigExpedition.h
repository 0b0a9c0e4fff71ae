#pragma once
#include <optional>

#include "engine/FieldTable.h"
#include "src/core/data/MobSpawnConfig.h"

namespace modes {

// Mob stat overrides of an expedition; all four 0 means no override.
struct MobConfigExpedition {
  int health = 0;
  int addHealth = 0;
  int damage = 0;
  int addDamage = 0;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("health", &MobConfigExpedition::health),
        engine::Opt("addHealth", &MobConfigExpedition::addHealth),
        engine::Opt("damage", &MobConfigExpedition::damage),
        engine::Opt("addDamage", &MobConfigExpedition::addDamage),
    };
  }
  // Fails the file on a negative override.
  void AfterRead(const engine::DataReader& reader) const;

  // The spawn system's configuration: none when all four are 0, else all four carried over.
  std::optional<core::MobSpawnConfig> ConvertToMobSpawnConfig() const {
    if (health == 0 && addHealth == 0 && damage == 0 && addDamage == 0) return std::nullopt;
    return core::MobSpawnConfig(damage, addDamage, health, addHealth);
  }
};

}  // namespace modes
