#pragma once
#include "engine/animation/AnimationCurve.h"

namespace engine {
class DataReader;
}

namespace core {

// Knock-back tuning of skills (data/mobs/MobKnockbackData.json).
struct MobKnockbackData {
  engine::AnimationCurve yCurve;  // height over the flight, authored as [time, value] keys
  float yCurveIntencity = 10.0f;
  float speed = 10.0f;
  float distance = 2.0f;
  float cd = 0.3f;  // seconds

  static const MobKnockbackData& Get();
  static MobKnockbackData FromData(const engine::DataReader& reader);
};

}  // namespace core
