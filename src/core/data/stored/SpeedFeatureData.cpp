#include "src/core/data/stored/SpeedFeatureData.h"

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "src/player/stats/PlayerParams.h"

namespace core {

mobs::MobFeature* SpeedFeatureData::ApplyFeature(engine::GameObject& objectToApply) const {
  auto* params = objectToApply.GetComponent<player::PlayerParams>();
  if (!params) {
    engine::Log::Error("Speed feature on " + objectToApply.name() + ", which has no stats");
    return nullptr;
  }
  params->cdCoef *= cdMultCoef;
  params->speed.AddMultValue(mooveMultCoef);
  return nullptr;
}

std::unique_ptr<MobFeatureData> SpeedFeatureData::Read(const engine::DataReader& reader) {
  auto data = std::make_unique<SpeedFeatureData>();
  data->cdMultCoef = reader.Required<float>("cdMultCoef");
  data->mooveMultCoef = reader.Required<float>("mooveMultCoef");
  return data;
}

}  // namespace core
