#pragma once
#include <string>

#include "src/core/data/stored/MobFeatureData.h"

namespace core {

// The numbers of a mob's ProjectilesOnHitFeature.
class ProjectileOnHitFeatureData final : public MobFeatureData {
 public:
  ProjectileOnHitFeatureData() : MobFeatureData(MobFeatureKind::ProjectileOnHit) {}

  float cd = 0;
  int damage = 0;
  int count = 0;
  std::string prefab;  // template name

  static std::unique_ptr<MobFeatureData> Read(const engine::DataReader& reader);
};

}  // namespace core
