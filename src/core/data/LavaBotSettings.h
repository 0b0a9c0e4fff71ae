#pragma once
#include "engine/FieldTable.h"

namespace core {

// The boss's lava stream tuning (data/mobs/LavaBotSettings.json).
struct LavaBotSettings {
  float lavaVoidZoneLifetime = 2.0f;  // seconds a segment burns before its glow fades

  static const LavaBotSettings& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("lavaVoidZoneLifetime", &LavaBotSettings::lavaVoidZoneLifetime),
    };
  }
};

}  // namespace core
