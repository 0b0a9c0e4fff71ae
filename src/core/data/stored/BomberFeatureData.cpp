#include "src/core/data/stored/BomberFeatureData.h"

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "src/mobs/BomberFeature.h"

namespace core {

mobs::MobFeature* BomberFeatureData::ApplyFeature(engine::GameObject& objectToApply) const {
  auto& feature = objectToApply.AddComponent<mobs::BomberFeature>();
  feature.SetFeatureParams(prefab, cd, damage, count, distance, castDelay, radius);
  feature.Run();
  return &feature;
}

std::unique_ptr<MobFeatureData> BomberFeatureData::Read(const engine::DataReader& reader) {
  auto data = std::make_unique<BomberFeatureData>();
  data->damage = reader.Required<int>("damage");
  data->distance = reader.Required<float>("distance");
  data->cd = reader.Required<float>("cd");
  data->count = reader.Required<int>("count");
  data->castDelay = reader.Optional("castDelay", data->castDelay);
  data->radius = reader.Optional("radius", data->radius);
  data->prefab = reader.Required<std::string>("prefab");
  return data;
}

}  // namespace core
