/*
 * Builds a Freeze feature from a data entry whose keys are all required, leaving number at 0 for
 * the caller to set.
 */
#include "src/core/data/stored/FreezeFeatureData.h"

#include "engine/DataAssets.h"

namespace core {

std::unique_ptr<MobFeatureData> FreezeFeatureData::Read(const engine::DataReader& reader) {
  auto data = std::make_unique<FreezeFeatureData>();
  data->damage = reader.Required<int>("damage");
  data->duration = reader.Required<float>("duration");
  data->cd = reader.Required<float>("cd");
  data->count = reader.Required<int>("count");
  data->prefab = reader.Required<std::string>("prefab");
  return data;
}

}  // namespace core
