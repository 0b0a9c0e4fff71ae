#include "src/core/data/stored/FreezeFeatureData.h"

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "src/mobs/FreezeFeature.h"

namespace core {

mobs::MobFeature* FreezeFeatureData::ApplyFeature(engine::GameObject& objectToApply) const {
  auto& feature = objectToApply.AddComponent<mobs::FreezeFeature>();
  feature.SetFeatureParams(prefab, duration, cd, damage, count);
  feature.Run();
  return &feature;
}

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
