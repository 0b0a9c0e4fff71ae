#pragma once
#include <string>

#include "engine/Color.h"
#include "engine/FieldTable.h"
#include "src/core/data/DataColor.h"

namespace core {

// The spider bot's ray and mine tuning (data/mobs/SpiderBotSettings.json); the materials are line
// colours, [r, g, b, a] from 0 to 255.
struct SpiderBotSettings {
  float rayChargeTime = 1.0f;   // seconds an aimed ray aims before it blasts
  float rayFadingTime = 0.3f;   // seconds a blasted ray takes to fade
  engine::Color rayChargeMaterial{1.0f, 0.35f, 0.3f, 0.6f};
  engine::Color rayExplodeMaterial{1.0f, 0.15f, 0.1f, 1.0f};
  std::string lazerAimSound;
  std::string lazerShootSound;
  std::string dropMineSound;
  std::string mineExplodeSound;

  static const SpiderBotSettings& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("rayChargeTime", &SpiderBotSettings::rayChargeTime),
        engine::Opt("rayFadingTime", &SpiderBotSettings::rayFadingTime),
        engine::Opt("rayChargeMaterial", &SpiderBotSettings::rayChargeMaterial, ReadColor32),
        engine::Opt("rayExplodeMaterial", &SpiderBotSettings::rayExplodeMaterial, ReadColor32),
        engine::Opt("lazerAimSound", &SpiderBotSettings::lazerAimSound),
        engine::Opt("lazerShootSound", &SpiderBotSettings::lazerShootSound),
        engine::Opt("dropMineSound", &SpiderBotSettings::dropMineSound),
        engine::Opt("mineExplodeSound", &SpiderBotSettings::mineExplodeSound),
    };
  }
};

}  // namespace core
