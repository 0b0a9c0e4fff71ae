/*
 * Holds the settings of one Bomber feature and the table that ties its data keys to members, so a
 * generic reader can fill it.
 */
#pragma once
#include "engine/FieldTable.h"
#include <string>

#include "src/core/data/stored/MobFeatureData.h"

namespace core {

// The numbers of a mob's BomberFeature.
class BomberFeatureData final : public MobFeatureData {
 public:
  // Fixes the kind, so code holding only a MobFeatureData pointer can tell which class it has.
  BomberFeatureData() : MobFeatureData(MobFeatureKind::Bomber) {}

  int damage = 0;
  float distance = 0;
  float cd = 0;
  int count = 0;
  // Unlike the zeros above, this and radius are working defaults, since Fields marks both
  // optional.
  float castDelay = 0.2f;
  float radius = 7.0f;
  std::string prefab;  // template name

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("damage", &BomberFeatureData::damage),
        engine::Req("distance", &BomberFeatureData::distance),
        engine::Req("cd", &BomberFeatureData::cd),
        engine::Req("count", &BomberFeatureData::count),
        engine::Opt("castDelay", &BomberFeatureData::castDelay),
        engine::Opt("radius", &BomberFeatureData::radius),
        engine::Req("prefab", &BomberFeatureData::prefab),
    };
  }
};

}  // namespace core
