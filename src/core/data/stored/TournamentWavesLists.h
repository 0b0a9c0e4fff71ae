#pragma once
#include <string_view>
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/stored/TournamentWaves.h"

namespace core {

// The tournament's wave sets (data/mobs/TournamentWaves.json), by name.
class TournamentWavesLists {
 public:
  static const TournamentWavesLists& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("tournamentWaves", &TournamentWavesLists::sets_),
    };
  }
  // Fails the file where two sets share a name.
  void AfterRead(const engine::DataReader& reader) const;

  // nullptr when no set has that name.
  const TournamentWaves* Find(std::string_view name) const;
  const std::vector<TournamentWaves>& all() const { return sets_; }

 private:
  std::vector<TournamentWaves> sets_;
};

}  // namespace core
