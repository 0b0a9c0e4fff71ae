#pragma once
#include <string>
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/stored/MobSpawnData.h"

namespace core {

// The mob kinds a spawn area may bring, with their waves and numbers.
struct MobsSpawnList {
  std::string name;
  std::vector<MobSpawnData> mobs;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("name", &MobsSpawnList::name),
        engine::Req("mobs", &MobsSpawnList::mobs),
    };
  }
  // Fails the file on values the game cannot use.
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace core
