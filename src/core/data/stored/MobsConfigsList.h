#pragma once
#include <vector>

#include "src/core/data/stored/MobConfig.h"

namespace core {

// The expedition's mob kinds and overrides (data/mobs/MobsConfigsList.json); the expedition's elite
// list is built from it.
struct MobsConfigsList {
  std::vector<MobConfig> configs;

  static const MobsConfigsList& Get();
  static MobsConfigsList FromData(const engine::DataReader& reader);
};

}  // namespace core
