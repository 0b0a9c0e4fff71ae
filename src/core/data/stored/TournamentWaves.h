#pragma once
#include <string>
#include <vector>

#include "src/core/data/MobWave.h"

namespace core {

// One set of the tournament's scripted waves, in order.
struct TournamentWaves {
  std::string name;
  std::vector<mobs::MobWave> waves;

  static TournamentWaves FromData(const engine::DataReader& reader);
};

}  // namespace core
