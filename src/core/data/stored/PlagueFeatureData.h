#pragma once
#include <string>

#include "src/core/data/stored/MobFeatureData.h"

namespace core {

// The numbers of a mob's PlagueFeature.
class PlagueFeatureData final : public MobFeatureData {
 public:
  PlagueFeatureData() : MobFeatureData(MobFeatureKind::Plague) {}

  float range = 0;
  float duration = 0;
  int damage = 0;
  float damageDelay = 0;
  std::string prefab;  // template name

  static std::unique_ptr<MobFeatureData> Read(const engine::DataReader& reader);
};

}  // namespace core
