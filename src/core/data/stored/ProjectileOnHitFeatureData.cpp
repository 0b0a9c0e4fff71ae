/*
 * Builds a ProjectileOnHit feature from a data entry with all keys required, leaving number at 0
 * for the caller to set.
 */
#include "src/core/data/stored/ProjectileOnHitFeatureData.h"

#include "engine/DataAssets.h"

namespace core {

std::unique_ptr<MobFeatureData> ProjectileOnHitFeatureData::Read(const engine::DataReader& reader) {
  auto data = std::make_unique<ProjectileOnHitFeatureData>();
  data->cd = reader.Required<float>("cd");
  data->damage = reader.Required<int>("damage");
  data->count = reader.Required<int>("count");
  data->prefab = reader.Required<std::string>("prefab");
  return data;
}

}  // namespace core
