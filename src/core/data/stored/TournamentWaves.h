#pragma once
#include <string>
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/MobWave.h"

namespace core {

// One set of the tournament's scripted waves, in order.
struct TournamentWaves {
  std::string name;
  std::vector<mobs::MobWave> waves;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("name", &TournamentWaves::name),
        engine::Req("waves", &TournamentWaves::waves),
    };
  }
  // Fails the file on values the game cannot use.
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace core
