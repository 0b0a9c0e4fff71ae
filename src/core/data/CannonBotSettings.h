#pragma once
#include <string>

#include "engine/FieldTable.h"

namespace core {

// The cannon bot's shell tuning (data/mobs/CannonBotSettings.json).
struct CannonBotSettings {
  std::string explosionFx;  // pooled, gone 3 s after the landing
  std::string alertZone;    // pooled, at the drop point while the shell flies
  int projectileDamage = 80;  // for a shot given none (below 1)
  float projectileDmgDistance = 3.0f;  // the landing's damage radius
  std::string shootSound;
  std::string projectileExlodeSound;

  static const CannonBotSettings& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("explosionFx", &CannonBotSettings::explosionFx),
        engine::Opt("alertZone", &CannonBotSettings::alertZone),
        engine::Opt("projectileDamage", &CannonBotSettings::projectileDamage),
        engine::Opt("projectileDmgDistance", &CannonBotSettings::projectileDmgDistance),
        engine::Opt("shootSound", &CannonBotSettings::shootSound),
        engine::Opt("projectileExlodeSound", &CannonBotSettings::projectileExlodeSound),
    };
  }
};

}  // namespace core
