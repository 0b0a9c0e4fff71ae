/*
 * Holds the settings of one ShieldMob feature and the key table a generic reader fills it from.
 */
#pragma once
#include "engine/FieldTable.h"
#include <string>

#include "src/core/data/stored/MobFeatureData.h"

namespace core {

// The numbers of a mob's ShieldFeature.
class ShieldMobFeatureData final : public MobFeatureData {
 public:
  // The kind cannot change after construction, as the base offers no setter.
  ShieldMobFeatureData() : MobFeatureData(MobFeatureKind::ShieldMob) {}

  float cd = 0;
  float duration = 0;
  std::string shieldPrefab;  // template name

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("cd", &ShieldMobFeatureData::cd),
        engine::Req("duration", &ShieldMobFeatureData::duration),
        engine::Req("shieldPrefab", &ShieldMobFeatureData::shieldPrefab),
    };
  }
};

}  // namespace core
