#include "src/core/data/stored/TournamentWavesLists.h"

#include <algorithm>

#include "engine/DataAssets.h"
#include "src/core/data/UniqueNames.h"

namespace core {

TournamentWaves TournamentWaves::FromData(const engine::DataReader& reader) {
  TournamentWaves t{reader.Required<std::string>("name"), reader.List<mobs::MobWave>("waves")};
  const bool anyActive = std::any_of(t.waves.begin(), t.waves.end(), [](const mobs::MobWave& w) { return w.isActive; });
  if (!anyActive) reader.Fail("waves", "at least one active wave");
  return t;
}

const TournamentWavesLists& TournamentWavesLists::Get() {
  return engine::DataAssets::Load<TournamentWavesLists>("mobs/TournamentWaves.json");
}

TournamentWavesLists TournamentWavesLists::FromData(const engine::DataReader& reader) {
  TournamentWavesLists result;
  result.sets_ = reader.List<TournamentWaves>("tournamentWaves");
  RequireUniqueNames(result.sets_, reader.Child("tournamentWaves"));
  return result;
}

const TournamentWaves* TournamentWavesLists::Find(std::string_view name) const {
  return FindByName(sets_, name);
}

}  // namespace core
