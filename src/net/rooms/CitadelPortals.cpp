/*
 * Tracks portal progress in two places. The current run's level indexes are kept in order in a
 * list whose length is the portal number and selects the difficulty, until ResetPortals empties
 * it. Names of completed levels go into the device settings as one joined string, which saving
 * reads, extends and writes back.
 */
#include "src/net/rooms/CitadelPortals.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/DeviceSettings.h"
#include "engine/Log.h"
#include "src/core/data/LevelDefinition.h"

namespace net {

namespace {
struct PortalsTaken {
  std::vector<int> portalsFinish;
};
// Needs at least three entries, since GetMaxCitadelDifficult reads index 2 directly.
const std::vector<int> kPortalDifficults = {1, 4, 8, 10, 12, 14};
}  // namespace

const std::vector<int>& CitadelPortals::difficults() { return kPortalDifficults; }

int CitadelPortals::GetCurrentPortalNumber() {
  return static_cast<int>(engine::ClientStatic<PortalsTaken>().portalsFinish.size());
}

// Duplicates are kept: taking level 7 twice adds two entries and raises the portal number by 2.
void CitadelPortals::SetCurrentPortal(int levelIndex) {
  engine::ClientStatic<PortalsTaken>().portalsFinish.push_back(levelIndex);
}

std::optional<int> CitadelPortals::GetCurrentPortalLevel() {
  const auto& taken = engine::ClientStatic<PortalsTaken>().portalsFinish;
  if (taken.empty()) return std::nullopt;
  return taken.back();
}

bool CitadelPortals::IsPortalFinish(int levelIndex) {
  const auto& taken = engine::ClientStatic<PortalsTaken>().portalsFinish;
  return std::find(taken.begin(), taken.end(), levelIndex) != taken.end();
}

void CitadelPortals::ResetPortals() {
  engine::Log::Info("Reset portals");
  engine::ClientStatic<PortalsTaken>().portalsFinish.clear();
}

int CitadelPortals::GetDifficult(int n) {
  const int last = static_cast<int>(kPortalDifficults.size()) - 1;
  // With these six entries, -1 gives 1, 2 gives 8 and 9 gives 14.
  return kPortalDifficults[static_cast<std::size_t>(std::clamp(n, 0, last))];
}

int CitadelPortals::GetDifficult() {
  const int portal = GetCurrentPortalNumber();
  // Portal numbers start at 1 and ladder indexes at 0, so the second portal reads index 1 and
  // gives 4.
  return portal == 0 ? 0 : GetDifficult(portal - 1);
}

int CitadelPortals::GetMaxCitadelDifficult() { return kPortalDifficults[2]; }

void CitadelPortals::SaveToPortalsDoneList(const core::LevelDefinition& level) {
  std::vector<std::string> done = GetPortalsDoneList();
  // A name already listed is not added again: "A|B" with level C becomes "A|B|C", with level B it
  // stays the same. Names must not contain "|", which is the separator on reading.
  if (std::find(done.begin(), done.end(), level.levelName) == done.end()) done.push_back(level.levelName);
  std::string joined;
  for (std::size_t i = 0; i < done.size(); ++i) joined += (i ? "|" : "") + done[i];
  engine::DeviceSettings::SetString(PORTALS_DONE_LIST, joined);
}

std::vector<std::string> CitadelPortals::GetPortalsDoneList() {
  const std::string stored = engine::DeviceSettings::GetString(PORTALS_DONE_LIST);
  std::vector<std::string> names;
  // The loop adds a part before it looks for the end, so without this check an empty string would
  // yield one empty name.
  if (stored.empty()) return names;
  std::size_t from = 0;
  while (true) {
    const std::size_t bar = stored.find('|', from);
    // The last part has no bar after it and runs to the end of the string; "A||B" gives "A", an
    // empty name and "B".
    names.push_back(stored.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
    if (bar == std::string::npos) return names;
    from = bar + 1;
  }
}

bool CitadelPortals::IsPortalDone(const core::LevelDefinition& level) {
  const std::vector<std::string> done = GetPortalsDoneList();
  return std::find(done.begin(), done.end(), level.levelName) != done.end();
}

}  // namespace net
