#include "src/core/data/stored/ProjectileOnHitFeatureData.h"

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "src/mobs/ProjectilesOnHitFeature.h"

namespace core {

mobs::MobFeature* ProjectileOnHitFeatureData::ApplyFeature(engine::GameObject& objectToApply) const {
  auto& feature = objectToApply.AddComponent<mobs::ProjectilesOnHitFeature>();
  feature.SetFeatureParams(prefab, cd, count, damage);
  feature.Run();
  return &feature;
}

std::unique_ptr<MobFeatureData> ProjectileOnHitFeatureData::Read(const engine::DataReader& reader) {
  auto data = std::make_unique<ProjectileOnHitFeatureData>();
  data->cd = reader.Required<float>("cd");
  data->damage = reader.Required<int>("damage");
  data->count = reader.Required<int>("count");
  data->prefab = reader.Required<std::string>("prefab");
  return data;
}

}  // namespace core
