#pragma once
#include "engine/FieldTable.h"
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
  // A curve authored as a list of [time, value] keys; skills that fly an object read theirs with it.
  static engine::AnimationCurve ReadCurve(const engine::DataReader& curve);
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("yCurve", &MobKnockbackData::yCurve, ReadCurve),
        engine::Opt("yCurveIntencity", &MobKnockbackData::yCurveIntencity),
        engine::Opt("speed", &MobKnockbackData::speed),
        engine::Opt("distance", &MobKnockbackData::distance),
        engine::Opt("cd", &MobKnockbackData::cd),
    };
  }
};

}  // namespace core
