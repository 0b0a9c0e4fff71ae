/*
 * Builds a Bomber feature from a data entry and hands it back as its base type, with number still
 * 0 for the caller to set.
 */
#include "src/core/data/stored/BomberFeatureData.h"

#include "engine/DataAssets.h"

namespace core {

std::unique_ptr<MobFeatureData> BomberFeatureData::Read(const engine::DataReader& reader) {
  auto data = std::make_unique<BomberFeatureData>();
  data->damage = reader.Required<int>("damage");
  data->distance = reader.Required<float>("distance");
  data->cd = reader.Required<float>("cd");
  data->count = reader.Required<int>("count");
  // The member's own initial value is the fallback: 0.2 here, 7 for radius.
  data->castDelay = reader.Optional("castDelay", data->castDelay);
  data->radius = reader.Optional("radius", data->radius);
  data->prefab = reader.Required<std::string>("prefab");
  return data;
}

}  // namespace core
