/*
 * Holds the settings of one Defiler feature and the key table a generic reader fills it from.
 */
#pragma once
#include "engine/FieldTable.h"
#include <string>

#include "src/core/data/stored/MobFeatureData.h"

namespace core {

// The numbers of a mob's DefilerFeature.
class DefilerFeatureData final : public MobFeatureData {
 public:
  // The kind is set once here and has no setter, so it stays in step with the class.
  DefilerFeatureData() : MobFeatureData(MobFeatureKind::Defiler) {}

  float cd = 0;
  float duration = 0;
  int damage = 0;
  float damageDelay = 0;
  int count = 0;
  std::string bombPrefab;  // template name
  std::string prefab;  // template name

  // Every key is required, so the zeros above are only starting values. number is absent because
  // FeaturesMap reads it separately.
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("cd", &DefilerFeatureData::cd),
        engine::Req("duration", &DefilerFeatureData::duration),
        engine::Req("damage", &DefilerFeatureData::damage),
        engine::Req("damageDelay", &DefilerFeatureData::damageDelay),
        engine::Req("count", &DefilerFeatureData::count),
        engine::Req("bombPrefab", &DefilerFeatureData::bombPrefab),
        engine::Req("prefab", &DefilerFeatureData::prefab),
    };
  }
};

}  // namespace core
