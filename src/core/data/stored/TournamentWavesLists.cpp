/*
 * Loads the tournament's wave sets, checks them after reading and finds one by name.
 */
#include "src/core/data/stored/TournamentWavesLists.h"

#include <algorithm>

#include "engine/DataAssets.h"
#include "src/core/data/UniqueNames.h"

namespace core {

void TournamentWaves::AfterRead(const engine::DataReader& reader) const {
  // An empty list fails too, since any_of is false on an empty range. One active wave among
  // inactive ones is enough.
  const bool anyActive = std::any_of(waves.begin(), waves.end(), [](const mobs::MobWave& w) { return w.isActive; });
  if (!anyActive) reader.Fail("waves", "at least one active wave");
}

const TournamentWavesLists& TournamentWavesLists::Get() {
  return engine::DataAssets::Load<TournamentWavesLists>("mobs/TournamentWaves.json");
}

void TournamentWavesLists::AfterRead(const engine::DataReader& reader) const {
  // Unique names keep Find unambiguous.
  RequireUniqueNames(sets_, reader.Child("tournamentWaves"));
}

const TournamentWaves* TournamentWavesLists::Find(std::string_view name) const {
  return FindByName(sets_, name);
}

}  // namespace core
