/*
 * Reads the time mode's settings file and picks waves and elites from it by name. Get loads the
 * data, or falls back to defaults when reading fails, and AfterRead checks the map numbering that
 * index look-ups depend on.
 */
#include "src/modes/timemode/TimeModeData.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/DataAssets.h"
#include "engine/Log.h"

namespace modes {

// Turns rows such as [10, 5] into 10 kills for 5 tokens. The length is checked before the two
// values are read.
std::vector<events::PointsForMobs> ReadPointsForMobs(const engine::DataReader& value) {
  std::vector<events::PointsForMobs> rows;
  rows.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    const engine::DataReader row = value.At(i);
    if (row.size() != 2) row.Fail("a row is [mobsKills, tokensCount]");
    rows.push_back({row.At(0).As<int>(), row.At(1).As<int>()});
  }
  return rows;
}

void TimeModeData::AfterRead(const engine::DataReader& reader) const {
  for (std::size_t i = 0; i < levelsData.size(); ++i) {
    if (levelsData[i].mapNumber != static_cast<int>(i)) reader.Fail("a map's mapNumber is not its index in levelsData");
  }
}

const TimeModeData& TimeModeData::Get() {
  // Static, so the reference returned after a failed read stays valid.
  static const TimeModeData kDefaults;
  try {
    return engine::DataAssets::Load<TimeModeData>("modes/TimeModeData.json");
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Time mode data not read, the mode has no maps: ") + error.what());
    return kDefaults;
  }
}

// Results follow the data's order, not the order of waveNames; unknown names are skipped and
// repeated ones add nothing.
std::vector<dungeon::MobsDataExpedition> TimeModeData::GetMobsList(const std::vector<std::string>& waveNames) const {
  std::vector<dungeon::MobsDataExpedition> found;
  for (const TimeModeMobsList& list : mobsWaves) {
    if (std::find(waveNames.begin(), waveNames.end(), list.waveName) != waveNames.end()) found.push_back(list.wave);
  }
  return found;
}

std::vector<TimeModeElite> TimeModeData::GetElitesList(const std::vector<std::string>& eliteNames) const {
  std::vector<TimeModeElite> found;
  for (const TimeModeElite& elite : elitesLists) {
    if (std::find(eliteNames.begin(), eliteNames.end(), elite.eliteName) != eliteNames.end()) found.push_back(elite);
  }
  return found;
}

}  // namespace modes
