#pragma once
#include <string>

#include "src/core/data/stored/MobFeatureData.h"

namespace core {

// The numbers of a mob's ShieldFeature.
class ShieldMobFeatureData final : public MobFeatureData {
 public:
  ShieldMobFeatureData() : MobFeatureData(MobFeatureKind::ShieldMob) {}

  float cd = 0;
  float duration = 0;
  std::string shieldPrefab;  // template name

  static std::unique_ptr<MobFeatureData> Read(const engine::DataReader& reader);
};

}  // namespace core
