/*
 * Builds a Speed feature from two required multipliers, so the members' neutral 1 is replaced by
 * the data.
 */
#include "src/core/data/stored/SpeedFeatureData.h"

#include "engine/DataAssets.h"

namespace core {

std::unique_ptr<MobFeatureData> SpeedFeatureData::Read(const engine::DataReader& reader) {
  auto data = std::make_unique<SpeedFeatureData>();
  data->cdMultCoef = reader.Required<float>("cdMultCoef");
  data->mooveMultCoef = reader.Required<float>("mooveMultCoef");
  return data;
}

}  // namespace core
