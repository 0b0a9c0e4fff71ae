/*
 * Holds the settings of one Teleport feature and the key table a generic reader fills it from.
 */
#pragma once
#include "engine/FieldTable.h"
#include <string>

#include "src/core/data/stored/MobFeatureData.h"

namespace core {

// The numbers of a mob's TeleportFeature.
class TeleportFeatureData final : public MobFeatureData {
 public:
  // Sets the kind that identifies this class behind a base pointer.
  TeleportFeatureData() : MobFeatureData(MobFeatureKind::Teleport) {}

  float distance = 0;
  float cd = 0;
  std::string fx;  // template name

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("distance", &TeleportFeatureData::distance),
        engine::Req("cd", &TeleportFeatureData::cd),
        engine::Req("fx", &TeleportFeatureData::fx),
    };
  }
};

}  // namespace core
