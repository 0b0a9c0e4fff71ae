#pragma once
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/MobGroup.h"

namespace mobs {

// One pack of a room's or a wave's fight: its groups spawn one after another.
struct MobPacks {
  // Seconds before the pack's first mob. A later pack with a wait above 0 starts once the previous
  // one has placed its last mob, otherwise once the previous one is cleared.
  float spawnTime = 0.0f;
  std::vector<MobGroup> pack;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("spawnTime", &MobPacks::spawnTime),
        engine::Req("pack", &MobPacks::pack),
    };
  }
  // Fails the file on values the game cannot use.
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace mobs
