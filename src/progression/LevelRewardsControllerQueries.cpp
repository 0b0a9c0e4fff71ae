/*
 * Answers read-only questions about the track by walking levelsRewardsData_, worlds in order and
 * entries in list order. Lookups by state share FirstInState, while the world checks go through
 * IsMapPass, which treats an entry as open when it is notReached or next. Nothing here changes a
 * state, so each answer reflects the entries as they stand at the call.
 */
#include "src/progression/LevelRewardsController.h"

#include "src/progression/RewardsTable.h"
#include "src/progression/WorldsData.h"

namespace progression {
namespace {

using TaskType = core::Task::TaskType;

bool Open(LevelRewardState state) { return state == LevelRewardState::notReached || state == LevelRewardState::next; }

}  // namespace

// The pointer leads into the controller's own vector, so it holds only until the track is rebuilt.
const LevelRewardData* LevelRewardsController::FirstInState(LevelRewardState state) const {
  for (const LevelRewardsData& world : levelsRewardsData_) {
    for (const LevelRewardData& entry : world.rewardsData) {
      if (entry.state == state) return &entry;
    }
  }
  return nullptr;
}

const core::ProgressReward* LevelRewardsController::GetNextReward() const {
  const LevelRewardData* entry = FirstInState(LevelRewardState::next);
  return entry ? entry->reward : nullptr;
}

const core::ProgressReward* LevelRewardsController::GetCanGetReward() const {
  const LevelRewardData* entry = FirstInState(LevelRewardState::canGet);
  return entry ? entry->reward : nullptr;
}

const core::ProgressReward* LevelRewardsController::GetCurrentReward() const {
  const LevelRewardData* entry = FirstInState(LevelRewardState::current);
  return entry ? entry->reward : nullptr;
}

const core::ProgressReward* LevelRewardsController::GetLastDoneReward() const {
  const core::ProgressReward* last = nullptr;
  for (const LevelRewardsData& world : levelsRewardsData_) {
    for (const LevelRewardData& entry : world.rewardsData) {
      // The break leaves only this world's loop, so later worlds are still looked at. With world 0
      // at done, next and world 1 at done, next, the answer is world 1's first reward.
      if (entry.state != LevelRewardState::done) break;
      last = entry.reward;
    }
  }
  return last;
}

bool LevelRewardsController::CanCollect(const core::ProgressReward* reward) const {
  for (const LevelRewardsData& world : levelsRewardsData_) {
    for (const LevelRewardData& entry : world.rewardsData) {
      // Matches by address, not by ID, so the caller has to pass the table's own reward object.
      if (entry.reward == reward) return entry.state == LevelRewardState::canGet || entry.state == LevelRewardState::current;
    }
  }
  return false;
}

bool LevelRewardsController::IsAllRewardsGot() const {
  for (const LevelRewardsData& world : levelsRewardsData_) {
    for (const LevelRewardData& entry : world.rewardsData) {
      if (entry.state != LevelRewardState::done) return false;
    }
  }
  return true;
}

int LevelRewardsController::GetRewardNumber(int ID) const {
  for (std::size_t w = 0; w < levelsRewardsData_.size(); ++w) {
    int number = w == 0 ? 0 : 1;
    for (const LevelRewardData& entry : levelsRewardsData_[w].rewardsData) {
      if (entry.reward->task.taskType == TaskType::heroLevel) {
        if (entry.reward->ID == ID) return 0;
        // A hero-level entry uses up no number. In world 1, a boss, a hero level and a boss give
        // 1, 0 and 2.
        continue;
      }
      if (entry.reward->ID == ID) return number;
      ++number;
    }
  }
  return 0;
}

bool LevelRewardsController::IsMapPass(int mapNumber) const {
  // A world outside the track has nothing left to do and counts as passed, as does a world without
  // entries. IsAllMapsTaskComplete relies on this too.
  if (mapNumber < 0 || mapNumber >= static_cast<int>(levelsRewardsData_.size())) return true;
  for (const LevelRewardData& entry : levelsRewardsData_[static_cast<std::size_t>(mapNumber)].rewardsData) {
    if (Open(entry.state)) return false;
  }
  return true;
}

bool LevelRewardsController::IsAllMapsTaskComplete() const { return IsMapPass(core::WorldsData::GetWorldNumber()); }

std::pair<int, int> LevelRewardsController::GetMapAnsBossNumberForGameMod(run::GameModeType modeType) const {
  for (std::size_t w = 0; w < levelsRewardsData_.size(); ++w) {
    int bosses = 0;
    for (const LevelRewardData& entry : levelsRewardsData_[w].rewardsData) {
      // Counted before the mode is checked, so the unlocking reward's own boss is included. If the
      // third boss entry of world index 1 unlocks the mode, the result is (2, 3).
      if (entry.reward->task.taskType == TaskType::killBoss) ++bosses;
      if (entry.reward->rewardType == core::ProgressRewardType::gameMode &&
          entry.reward->modeType == static_cast<int>(modeType)) {
        return {static_cast<int>(w) + 1, bosses};
      }
    }
  }
  return {0, 0};
}

int LevelRewardsController::GetLastTaskID() const {
  // Walks from the back to step over trailing worlds without entries; 0 means that no world has
  // one.
  for (auto world = levelsRewardsData_.rbegin(); world != levelsRewardsData_.rend(); ++world) {
    if (!world->rewardsData.empty()) return world->rewardsData.back().reward->ID;
  }
  return 0;
}

}  // namespace progression
