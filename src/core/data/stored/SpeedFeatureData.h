#pragma once
#include "src/core/data/stored/MobFeatureData.h"

namespace core {

// Makes a mob attack more often and move faster for as long as it lives.
class SpeedFeatureData final : public MobFeatureData {
 public:
  float cdMultCoef = 1;
  float mooveMultCoef = 1;

  // Multiplies the mob's cooldown factor and adds a speed modifier; adds no component.
  mobs::MobFeature* ApplyFeature(engine::GameObject& objectToApply) const override;

  static std::unique_ptr<MobFeatureData> Read(const engine::DataReader& reader);
};

}  // namespace core
