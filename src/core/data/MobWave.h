#pragma once
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/MobPack.h"

namespace mobs {

// One scripted wave; an inactive wave is skipped.
struct MobWave {
  bool isActive = true;
  std::vector<MobPack> packs;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("isActive", &MobWave::isActive),
        engine::Req("packs", &MobWave::packs),
    };
  }
};

}  // namespace mobs
