#pragma once
#include <string>

#include "src/core/data/stored/MobFeatureData.h"

namespace core {

// The numbers of a mob's TeleportFeature.
class TeleportFeatureData final : public MobFeatureData {
 public:
  TeleportFeatureData() : MobFeatureData(MobFeatureKind::Teleport) {}

  float distance = 0;
  float cd = 0;
  std::string fx;  // template name

  static std::unique_ptr<MobFeatureData> Read(const engine::DataReader& reader);
};

}  // namespace core
