#pragma once
#include <string>
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/MobWave.h"
#include "src/core/data/stored/MobSpawnData.h"
#include "src/core/data/stored/MobsAmbush.h"

namespace core {

// The mob kinds a spawn area may bring, with their waves and numbers.
struct MobsSpawnList {
  std::string name;
  std::vector<MobSpawnData> mobs;
  std::vector<MobsAmbush> ambushes;  // placed in the level's fight rooms, one a room
  std::vector<mobs::MobWave> waves;  // fought in one fight room of each level, after the ambushes'

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("name", &MobsSpawnList::name),
        engine::Req("mobs", &MobsSpawnList::mobs),
        engine::Opt("ambushes", &MobsSpawnList::ambushes),
        engine::Opt("waves", &MobsSpawnList::waves),
    };
  }
  // Fails the file on values the game cannot use.
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace core
