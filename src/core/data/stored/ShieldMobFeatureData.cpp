/*
 * Builds a ShieldMob feature from a data entry with all keys required; number stays 0 until the
 * caller sets it.
 */
#include "src/core/data/stored/ShieldMobFeatureData.h"

#include "engine/DataAssets.h"

namespace core {

std::unique_ptr<MobFeatureData> ShieldMobFeatureData::Read(const engine::DataReader& reader) {
  auto data = std::make_unique<ShieldMobFeatureData>();
  data->cd = reader.Required<float>("cd");
  data->duration = reader.Required<float>("duration");
  data->shieldPrefab = reader.Required<std::string>("shieldPrefab");
  return data;
}

}  // namespace core
