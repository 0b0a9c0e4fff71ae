#include "src/core/data/MobKnockbackData.h"

#include <vector>

#include "engine/DataAssets.h"

namespace core {

const MobKnockbackData& MobKnockbackData::Get() {
  return engine::DataAssets::Load<MobKnockbackData>("mobs/MobKnockbackData.json");
}

MobKnockbackData MobKnockbackData::FromData(const engine::DataReader& reader) {
  MobKnockbackData d;
  std::vector<engine::Keyframe> keys;
  const engine::DataReader curve = reader.Child("yCurve");
  for (std::size_t i = 0; i < curve.size(); ++i) {
    const std::vector<float> key = curve.At(i).As<std::vector<float>>();
    if (key.size() != 2) curve.At(i).Fail("expected [time, value]");
    keys.push_back(engine::Keyframe{key[0], key[1], 0, 0});
  }
  d.yCurve = engine::AnimationCurve(std::move(keys));
  d.yCurveIntencity = reader.Optional("yCurveIntencity", d.yCurveIntencity);
  d.speed = reader.Optional("speed", d.speed);
  d.distance = reader.Optional("distance", d.distance);
  d.cd = reader.Optional("cd", d.cd);
  return d;
}

}  // namespace core
