/*
 * Builds a wave from its data; a missing isActive keeps the default of true.
 */
#include "src/core/data/MobWave.h"

#include "engine/DataAssets.h"

namespace mobs {

MobWave MobWave::FromData(const engine::DataReader& reader) {
  MobWave w;
  w.isActive = reader.Optional("isActive", w.isActive);
  w.packs = reader.List<MobPack>("packs");
  return w;
}

}  // namespace mobs
