#pragma once
#include "engine/FieldTable.h"
#include "src/core/data/stored/MobFeatureData.h"

namespace core {

// Makes a mob attack more often and move faster for as long as it lives.
class SpeedFeatureData final : public MobFeatureData {
 public:
  SpeedFeatureData() : MobFeatureData(MobFeatureKind::Speed) {}

  float cdMultCoef = 1;
  float mooveMultCoef = 1;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("cdMultCoef", &SpeedFeatureData::cdMultCoef),
        engine::Req("mooveMultCoef", &SpeedFeatureData::mooveMultCoef),
    };
  }
};

}  // namespace core
