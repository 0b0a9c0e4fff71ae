#pragma once
#include <string>

#include "engine/FieldTable.h"
#include "engine/Math.h"

namespace core {

// The lava bot's stream tuning (data/mobs/LavaBotSettings.json).
struct LavaBotSettings {
  float lavaVoidZoneEnableDelay = 0.5f;  // seconds after the shot sound before the first zone lights
  float lavaVoidZoneEnableTime = 0.1f;   // seconds between consecutive zones
  float lavaVoidZoneLifetime = 5.0f;     // seconds a segment burns before its glow fades
  engine::Vector3 lavaObjectOffset{0, 0, 2};  // where the stream leaves, in the bot's frame
  std::string shootSound;

  static const LavaBotSettings& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("lavaVoidZoneEnableDelay", &LavaBotSettings::lavaVoidZoneEnableDelay),
        engine::Opt("lavaVoidZoneEnableTime", &LavaBotSettings::lavaVoidZoneEnableTime),
        engine::Req("lavaVoidZoneLifetime", &LavaBotSettings::lavaVoidZoneLifetime),
        engine::Opt("lavaObjectOffset", &LavaBotSettings::lavaObjectOffset),
        engine::Opt("shootSound", &LavaBotSettings::shootSound),
    };
  }
};

}  // namespace core
