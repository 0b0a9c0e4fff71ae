/*
 * Builds a Teleport feature from a data entry with all keys required, leaving number for the
 * caller to set.
 */
#include "src/core/data/stored/TeleportFeatureData.h"

#include "engine/DataAssets.h"

namespace core {

std::unique_ptr<MobFeatureData> TeleportFeatureData::Read(const engine::DataReader& reader) {
  auto data = std::make_unique<TeleportFeatureData>();
  data->distance = reader.Required<float>("distance");
  data->cd = reader.Required<float>("cd");
  data->fx = reader.Required<std::string>("fx");
  return data;
}

}  // namespace core
