#pragma once
#include <string>
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/stored/MobsWave.h"

namespace core {

// The alternative waves of one mob kind in a spawn list.
struct MobsWaves {
  std::string name;  // what the developer tools call these waves
  std::vector<MobsWave> mobsWaves;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("name", &MobsWaves::name),
        engine::Req("mobsWaves", &MobsWaves::mobsWaves),
    };
  }
  // Fails the file on values the game cannot use.
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace core
