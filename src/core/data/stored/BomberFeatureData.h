#pragma once
#include <string>

#include "src/core/data/stored/MobFeatureData.h"

namespace core {

// The numbers of a mob's BomberFeature.
class BomberFeatureData final : public MobFeatureData {
 public:
  BomberFeatureData() : MobFeatureData(MobFeatureKind::Bomber) {}

  int damage = 0;
  float distance = 0;
  float cd = 0;
  int count = 0;
  float castDelay = 0.2f;
  float radius = 7.0f;
  std::string prefab;  // template name

  static std::unique_ptr<MobFeatureData> Read(const engine::DataReader& reader);
};

}  // namespace core
