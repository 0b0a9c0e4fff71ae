#pragma once
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/stored/MobConfig.h"

namespace core {

// The expedition's mob kinds and overrides (data/mobs/MobsConfigsList.json); the expedition's elite
// list is built from it.
struct MobsConfigsList {
  std::vector<MobConfig> configs;

  static const MobsConfigsList& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("configs", &MobsConfigsList::configs),
    };
  }
};

}  // namespace core
