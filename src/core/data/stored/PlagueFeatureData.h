/*
 * Holds the settings of one Plague feature and the key table a generic reader fills it from.
 */
#pragma once
#include "engine/FieldTable.h"
#include <string>

#include "src/core/data/stored/MobFeatureData.h"

namespace core {

// The numbers of a mob's PlagueFeature.
class PlagueFeatureData final : public MobFeatureData {
 public:
  // Sets the kind that marks this object as a PlagueFeatureData behind a base pointer.
  PlagueFeatureData() : MobFeatureData(MobFeatureKind::Plague) {}

  float range = 0;
  float duration = 0;
  int damage = 0;
  float damageDelay = 0;
  std::string prefab;  // template name

  // All keys are required; number comes from the same entry but FeaturesMap reads it.
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("range", &PlagueFeatureData::range),
        engine::Req("duration", &PlagueFeatureData::duration),
        engine::Req("damage", &PlagueFeatureData::damage),
        engine::Req("damageDelay", &PlagueFeatureData::damageDelay),
        engine::Req("prefab", &PlagueFeatureData::prefab),
    };
  }
};

}  // namespace core
