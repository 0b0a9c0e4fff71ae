#include "src/core/data/HealSpawnData.h"

#include "engine/DataAssets.h"

namespace core {

const HealSpawnData& HealSpawnData::Get() { return engine::DataAssets::Load<HealSpawnData>("extras/HealSpawnData.json"); }

HealSpawnData HealSpawnData::FromData(const engine::DataReader& reader) {
  HealSpawnData d;
  d.healDropRate = reader.Optional("healDropRate", d.healDropRate);
  d.hpVal = reader.Optional("hpVal", d.hpVal);
  d.newbieHealDropRate = reader.Optional("newbieHealDropRate", d.newbieHealDropRate);
  return d;
}

}  // namespace core
