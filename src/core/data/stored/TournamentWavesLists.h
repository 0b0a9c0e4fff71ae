#pragma once
#include <string_view>
#include <vector>

#include "src/core/data/stored/TournamentWaves.h"

namespace core {

// The tournament's wave sets (data/mobs/TournamentWaves.json), by name.
class TournamentWavesLists {
 public:
  static const TournamentWavesLists& Get();
  static TournamentWavesLists FromData(const engine::DataReader& reader);

  // nullptr when no set has that name.
  const TournamentWaves* Find(std::string_view name) const;
  const std::vector<TournamentWaves>& all() const { return sets_; }

 private:
  std::vector<TournamentWaves> sets_;
};

}  // namespace core
