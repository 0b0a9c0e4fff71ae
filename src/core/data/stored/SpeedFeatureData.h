#pragma once
#include "src/core/data/stored/MobFeatureData.h"

namespace core {

// Makes a mob attack more often and move faster for as long as it lives.
class SpeedFeatureData final : public MobFeatureData {
 public:
  SpeedFeatureData() : MobFeatureData(MobFeatureKind::Speed) {}

  float cdMultCoef = 1;
  float mooveMultCoef = 1;

  static std::unique_ptr<MobFeatureData> Read(const engine::DataReader& reader);
};

}  // namespace core
