#include "src/core/data/stored/TeleportFeatureData.h"

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "src/mobs/TeleportFeature.h"

namespace core {

mobs::MobFeature* TeleportFeatureData::ApplyFeature(engine::GameObject& objectToApply) const {
  auto& feature = objectToApply.AddComponent<mobs::TeleportFeature>();
  feature.SetFeatureParams(fx, cd, distance);
  feature.Run();
  return &feature;
}

std::unique_ptr<MobFeatureData> TeleportFeatureData::Read(const engine::DataReader& reader) {
  auto data = std::make_unique<TeleportFeatureData>();
  data->distance = reader.Required<float>("distance");
  data->cd = reader.Required<float>("cd");
  data->fx = reader.Required<std::string>("fx");
  return data;
}

}  // namespace core
