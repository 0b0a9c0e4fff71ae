#pragma once
#include <string>
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/stored/MobSpawnData.h"
#include "src/core/data/stored/MobsAmbush.h"

namespace core {

// The mob kinds a spawn area may bring, with their waves and numbers.
struct MobsSpawnList {
  std::string name;
  std::vector<MobSpawnData> mobs;
  std::vector<MobsAmbush> ambushes;  // placed in the level's fight rooms, one a room

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("name", &MobsSpawnList::name),
        engine::Req("mobs", &MobsSpawnList::mobs),
        engine::Opt("ambushes", &MobsSpawnList::ambushes),
    };
  }
  // Fails the file on values the game cannot use.
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace core
