/*
 * Builds a Plague feature from a data entry whose keys are all required, and returns it as its
 * base type with number still 0.
 */
#include "src/core/data/stored/PlagueFeatureData.h"

#include "engine/DataAssets.h"

namespace core {

std::unique_ptr<MobFeatureData> PlagueFeatureData::Read(const engine::DataReader& reader) {
  auto data = std::make_unique<PlagueFeatureData>();
  data->range = reader.Required<float>("range");
  data->duration = reader.Required<float>("duration");
  data->damage = reader.Required<int>("damage");
  data->damageDelay = reader.Required<float>("damageDelay");
  data->prefab = reader.Required<std::string>("prefab");
  return data;
}

}  // namespace core
