#include "src/core/data/stored/PlagueFeatureData.h"

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "src/mobs/PlagueFeature.h"

namespace core {

mobs::MobFeature* PlagueFeatureData::ApplyFeature(engine::GameObject& objectToApply) const {
  auto& feature = objectToApply.AddComponent<mobs::PlagueFeature>();
  feature.SetFeatureParams(prefab, duration, range, damage, damageDelay);
  feature.Run();
  return &feature;
}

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
