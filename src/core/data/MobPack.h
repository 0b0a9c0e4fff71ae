#pragma once
#include <string>
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/MobGroup.h"

namespace mobs {

// One pack of a scripted wave.
struct MobPack {
  float spawnTime = 0.0f;  // seconds waited before the pack
  std::string spawnPoint;  // name of the scene object that places the pack; empty: the spawner's own place
  std::vector<MobGroup> groups;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("spawnTime", &MobPack::spawnTime),
        engine::Opt("spawnPoint", &MobPack::spawnPoint),
        engine::Req("groups", &MobPack::groups),
    };
  }
  // Fails the file on values the game cannot use.
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace mobs
