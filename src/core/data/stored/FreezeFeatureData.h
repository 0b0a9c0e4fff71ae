/*
 * Holds the settings of one Freeze feature and the key table a generic reader fills it from.
 */
#pragma once
#include "engine/FieldTable.h"
#include <string>

#include "src/core/data/stored/MobFeatureData.h"

namespace core {

// The numbers of a mob's FreezeFeature.
class FreezeFeatureData final : public MobFeatureData {
 public:
  // Passes the kind to the base, where the mobs' feature applier can read it.
  FreezeFeatureData() : MobFeatureData(MobFeatureKind::Freeze) {}

  int damage = 0;
  float duration = 0;
  float cd = 0;
  int count = 0;
  std::string prefab;  // template name

  // A key renamed here must be renamed in the data too.
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("damage", &FreezeFeatureData::damage),
        engine::Req("duration", &FreezeFeatureData::duration),
        engine::Req("cd", &FreezeFeatureData::cd),
        engine::Req("count", &FreezeFeatureData::count),
        engine::Req("prefab", &FreezeFeatureData::prefab),
    };
  }
};

}  // namespace core
