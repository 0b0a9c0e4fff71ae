#pragma once
#include <string>

#include "src/core/data/stored/MobFeatureData.h"

namespace core {

// The numbers of a mob's DefilerFeature.
class DefilerFeatureData final : public MobFeatureData {
 public:
  DefilerFeatureData() : MobFeatureData(MobFeatureKind::Defiler) {}

  float cd = 0;
  float duration = 0;
  int damage = 0;
  float damageDelay = 0;
  int count = 0;
  std::string bombPrefab;  // template name
  std::string prefab;  // template name

  static std::unique_ptr<MobFeatureData> Read(const engine::DataReader& reader);
};

}  // namespace core
