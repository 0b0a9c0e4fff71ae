/*
 * Holds the settings of one ProjectileOnHit feature and the key table a generic reader fills it
 * from.
 */
#pragma once
#include "engine/FieldTable.h"
#include <string>

#include "src/core/data/stored/MobFeatureData.h"

namespace core {

// The numbers of a mob's ProjectilesOnHitFeature.
class ProjectileOnHitFeatureData final : public MobFeatureData {
 public:
  // Sets the kind that tells this class apart behind a base pointer.
  ProjectileOnHitFeatureData() : MobFeatureData(MobFeatureKind::ProjectileOnHit) {}

  float cd = 0;
  int damage = 0;
  int count = 0;
  std::string prefab;  // template name

  // All keys are required, so no zero above serves as a default.
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("cd", &ProjectileOnHitFeatureData::cd),
        engine::Req("damage", &ProjectileOnHitFeatureData::damage),
        engine::Req("count", &ProjectileOnHitFeatureData::count),
        engine::Req("prefab", &ProjectileOnHitFeatureData::prefab),
    };
  }
};

}  // namespace core
