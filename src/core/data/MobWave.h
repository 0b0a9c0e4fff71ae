#pragma once
#include <vector>

#include "src/core/data/MobPack.h"

namespace mobs {

// One scripted wave; an inactive wave is skipped.
struct MobWave {
  bool isActive = true;
  std::vector<MobPack> packs;

  static MobWave FromData(const engine::DataReader& reader);
};

}  // namespace mobs
