/*
 * Loads knock-back assets and checks their numbers. Get reads one fixed path and lets a read error
 * through, while Find takes the path from its caller and turns a DataError into nullptr.
 */
#include "src/core/data/MobKnockbackData.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/Log.h"

namespace core {

const MobKnockbackData& MobKnockbackData::Get() {
  return engine::DataAssets::Load<MobKnockbackData>("mobs/MobKnockbackData.json");
}

void MobKnockbackData::AfterRead(const engine::DataReader& reader) const {
  // Written as a negated comparison so that NaN fails too; speed <= 0 would let it pass.
  if (!(speed > 0)) reader.Fail("speed", "a flight has some speed");
  if (!(distance >= 0) || !std::isfinite(distance)) reader.Fail("distance", "a distance is not negative");
  if (!(cd >= 0)) reader.Fail("cd", "a cooldown is not negative");
  if (!std::isfinite(yCurveIntencity)) reader.Fail("yCurveIntencity", "a number");
}

const MobKnockbackData* MobKnockbackData::Find(std::string_view path) {
  try {
    return &engine::DataAssets::Load<MobKnockbackData>(path);
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Knock-back data not read, the mob does not fly back: ") + error.what());
    return nullptr;
  }
}

engine::AnimationCurve MobKnockbackData::ReadCurve(const engine::DataReader& curve) {
  std::vector<engine::Keyframe> keys;
  for (std::size_t i = 0; i < curve.size(); ++i) {
    const std::vector<float> key = curve.At(i).As<std::vector<float>>();
    if (key.size() != 2) curve.At(i).Fail("expected [time, value]");
    // An authored [0.5, 2] becomes Keyframe{0.5, 2, 0, 0}; keys keep the order of the file, and an
    // empty list gives a curve without keys.
    keys.push_back(engine::Keyframe{key[0], key[1], 0, 0});
  }
  return engine::AnimationCurve(std::move(keys));
}

}  // namespace core
