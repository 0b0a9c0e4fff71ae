#include "src/modes/timemode/TimeModeData.h"

#include <algorithm>

namespace modes {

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
