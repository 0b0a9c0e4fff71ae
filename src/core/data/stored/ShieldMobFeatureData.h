#pragma once
#include <string>

#include "src/core/data/stored/MobFeatureData.h"

namespace core {

// Equips a mob with a ShieldFeature.
class ShieldMobFeatureData final : public MobFeatureData {
 public:
  float cd = 0;
  float duration = 0;
  std::string shieldPrefab;  // template name

  mobs::MobFeature* ApplyFeature(engine::GameObject& objectToApply) const override;

  static std::unique_ptr<MobFeatureData> Read(const engine::DataReader& reader);
};

}  // namespace core
