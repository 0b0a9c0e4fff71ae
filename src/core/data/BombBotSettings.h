#pragma once
#include <string>

#include "engine/FieldTable.h"

namespace core {

// The bomb bot's blast tuning (data/mobs/BombBotSettings.json).
struct BombBotSettings {
  std::string explosionFx;  // pooled, gone 3 s after the blast
  std::string alertZone;    // pooled, its first child scaled to the blast's width
  int damage = 100;         // before the bot owner's skill power
  float damageRadius = 4.0f;
  float timeToExplode = 5.0f;  // seconds from arming
  std::string explodeSound;
  std::string timerSound;

  static const BombBotSettings& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("explosionFx", &BombBotSettings::explosionFx),
        engine::Opt("alertZone", &BombBotSettings::alertZone),
        engine::Opt("damage", &BombBotSettings::damage),
        engine::Opt("damageRadius", &BombBotSettings::damageRadius),
        engine::Opt("timeToExplode", &BombBotSettings::timeToExplode),
        engine::Opt("explodeSound", &BombBotSettings::explodeSound),
        engine::Opt("timerSound", &BombBotSettings::timerSound),
    };
  }
};

}  // namespace core
