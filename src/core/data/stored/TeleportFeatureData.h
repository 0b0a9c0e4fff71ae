#pragma once
#include <string>

#include "src/core/data/stored/MobFeatureData.h"

namespace core {

// Equips a mob with a TeleportFeature.
class TeleportFeatureData final : public MobFeatureData {
 public:
  float distance = 0;
  float cd = 0;
  std::string fx;  // template name

  mobs::MobFeature* ApplyFeature(engine::GameObject& objectToApply) const override;

  static std::unique_ptr<MobFeatureData> Read(const engine::DataReader& reader);
};

}  // namespace core
