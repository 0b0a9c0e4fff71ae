#pragma once
#include "engine/FieldTable.h"

namespace core {

// The mechanic bot's turret tuning (data/mobs/MechanicBotSettings.json), copied into its trees.
struct MechanicBotSettings {
  float turretBuildingTime = 5.0f;  // seconds a turret building takes to rise
  int turretDamage = 80;
  float turretAttackCd = 2.0f;      // seconds between a turret's shots

  static const MechanicBotSettings& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("turretBuildingTime", &MechanicBotSettings::turretBuildingTime),
        engine::Opt("turretDamage", &MechanicBotSettings::turretDamage),
        engine::Opt("turretAttackCd", &MechanicBotSettings::turretAttackCd),
    };
  }
};

}  // namespace core
