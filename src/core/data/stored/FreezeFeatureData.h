#pragma once
#include <string>

#include "src/core/data/stored/MobFeatureData.h"

namespace core {

// The numbers of a mob's FreezeFeature.
class FreezeFeatureData final : public MobFeatureData {
 public:
  FreezeFeatureData() : MobFeatureData(MobFeatureKind::Freeze) {}

  int damage = 0;
  float duration = 0;
  float cd = 0;
  int count = 0;
  std::string prefab;  // template name

  static std::unique_ptr<MobFeatureData> Read(const engine::DataReader& reader);
};

}  // namespace core
