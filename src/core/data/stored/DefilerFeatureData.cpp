/*
 * Builds a Defiler feature from a data entry, every key being required, and returns it as its base
 * type.
 */
#include "src/core/data/stored/DefilerFeatureData.h"

#include "engine/DataAssets.h"

namespace core {

// number is not read here and stays 0 until the caller sets it.
std::unique_ptr<MobFeatureData> DefilerFeatureData::Read(const engine::DataReader& reader) {
  auto data = std::make_unique<DefilerFeatureData>();
  data->cd = reader.Required<float>("cd");
  data->duration = reader.Required<float>("duration");
  data->damage = reader.Required<int>("damage");
  data->damageDelay = reader.Required<float>("damageDelay");
  data->count = reader.Required<int>("count");
  data->bombPrefab = reader.Required<std::string>("bombPrefab");
  data->prefab = reader.Required<std::string>("prefab");
  return data;
}

}  // namespace core
