/*
 * Listens to the finish event of each win mission and calls Win when the last uncounted one
 * reports.
 */
#include "src/run/level/WinChecker.h"

#include "engine/ui/Listen.h"
#include "src/run/GameManager.h"
#include "src/run/level/Mission.h"

namespace run {

void WinChecker::SetWinMissions(const std::vector<Mission*>& missions) {
  winMissions_.clear();
  for (Mission* mission : missions) winMissions_.push_back({mission});
}

void WinChecker::Start() {
  for (WinMission& entry : winMissions_) {
    if (Mission* mission = entry.mission.get()) entry.listener = engine::Listen(mission->onFinish(), this, &WinChecker::MissionFinish);
  }
}

void WinChecker::OnDestroy() {
  for (WinMission& entry : winMissions_) {
    if (Mission* mission = entry.mission.get(); mission && entry.listener != 0) mission->onFinish().RemoveListener(entry.listener);
    entry.listener = 0;
  }
}

void WinChecker::MissionFinish(std::int32_t id) {
  for (WinMission& entry : winMissions_) {
    const Mission* mission = entry.mission.get();
    // The id alone is not enough: a mission that has not started still has id 0 and could be taken
    // for another one.
    if (!mission || !mission->IsStarted() || mission->GetId() != id || entry.counted) continue;
    entry.counted = true;
    ++missionFinishedCount_;
    // Counted entries are passed over, so the total is met once: with two missions, on the second
    // one's success.
    if (missionFinishedCount_ == static_cast<int>(winMissions_.size())) GameManager::Get().Win();
    return;
  }
}

}  // namespace run
