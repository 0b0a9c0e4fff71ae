#pragma once
#include <string_view>

#include "engine/FieldTable.h"
#include "engine/animation/AnimationCurve.h"

namespace engine {
class DataReader;
}

namespace core {

// How far, fast and high a mob flies back from a hit, and how soon it can again
// (data/mobs/MobKnockbackData.json; mobs name theirs in their template).
struct MobKnockbackData {
  engine::AnimationCurve yCurve;  // height over the flight, authored as [time, value] keys
  float yCurveIntencity = 10.0f;
  float speed = 10.0f;
  float distance = 2.0f;
  float cd = 0.3f;  // seconds

  static const MobKnockbackData& Get();
  // The asset at that path under data/; a file that can't be read is logged and gives nullptr.
  static const MobKnockbackData* Find(std::string_view path);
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
  // Fails the file on numbers no flight can use.
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace core
