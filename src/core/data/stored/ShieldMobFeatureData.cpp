#include "src/core/data/stored/ShieldMobFeatureData.h"

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "src/mobs/ShieldFeature.h"

namespace core {

mobs::MobFeature* ShieldMobFeatureData::ApplyFeature(engine::GameObject& objectToApply) const {
  auto& feature = objectToApply.AddComponent<mobs::ShieldFeature>();
  feature.SetFeatureParams(shieldPrefab, duration, cd);
  feature.Run();
  return &feature;
}

std::unique_ptr<MobFeatureData> ShieldMobFeatureData::Read(const engine::DataReader& reader) {
  auto data = std::make_unique<ShieldMobFeatureData>();
  data->cd = reader.Required<float>("cd");
  data->duration = reader.Required<float>("duration");
  data->shieldPrefab = reader.Required<std::string>("shieldPrefab");
  return data;
}

}  // namespace core
