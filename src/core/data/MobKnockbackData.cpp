#include "src/core/data/MobKnockbackData.h"

#include <vector>

#include "engine/DataAssets.h"

namespace core {

const MobKnockbackData& MobKnockbackData::Get() {
  return engine::DataAssets::Load<MobKnockbackData>("mobs/MobKnockbackData.json");
}

engine::AnimationCurve MobKnockbackData::ReadCurve(const engine::DataReader& curve) {
  std::vector<engine::Keyframe> keys;
  for (std::size_t i = 0; i < curve.size(); ++i) {
    const std::vector<float> key = curve.At(i).As<std::vector<float>>();
    if (key.size() != 2) curve.At(i).Fail("expected [time, value]");
    keys.push_back(engine::Keyframe{key[0], key[1], 0, 0});
  }
  return engine::AnimationCurve(std::move(keys));
}

}  // namespace core
