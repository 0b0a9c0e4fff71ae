#pragma once
#include <string>

#include "src/core/data/stored/MobFeatureData.h"

namespace core {

// Equips a mob with a FreezeFeature.
class FreezeFeatureData final : public MobFeatureData {
 public:
  int damage = 0;
  float duration = 0;
  float cd = 0;
  int count = 0;
  std::string prefab;  // template name

  mobs::MobFeature* ApplyFeature(engine::GameObject& objectToApply) const override;

  static std::unique_ptr<MobFeatureData> Read(const engine::DataReader& reader);
};

}  // namespace core
