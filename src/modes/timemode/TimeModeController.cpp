#include "src/modes/timemode/TimeModeController.h"

#include <algorithm>
#include <cstddef>

#include "engine/Random.h"
#include "engine/Singleton.h"
#include "src/backend/store/NetworkPrefs.h"

namespace modes {

namespace {

template <class T>
const T* Clamped(const std::vector<T>& list, int index) {
  if (list.empty()) return nullptr;
  return &list[std::min(static_cast<std::size_t>(std::max(index, 0)), list.size() - 1)];
}

}  // namespace

TimeModeController* TimeModeController::Get() { return engine::Singleton<TimeModeController>::Get(); }

bool TimeModeController::isUnlock() { return backend::NetworkPrefs::GetInt("IsTimeModeUnlock", 0) == 1; }

int TimeModeController::GetMobsKillsForReward() const {
  const events::PointsForMobs* row = Clamped(rewards_, rewardNumber_);
  return row ? row->mobsKills : 0;
}

int TimeModeController::GetRewardTokensCount() const {
  const events::PointsForMobs* row = Clamped(rewards_, rewardNumber_);
  return row ? row->tokensCount : 0;
}

int TimeModeController::GetMobsLevel(int spawnCount) const {
  const int* level = Clamped(mobsAdditionalLevels_, spawnCount);
  return level ? *level : 0;
}

const core::MobsSpawnList* TimeModeController::GetRandomMobsWave() const {
  if (eventMobsLists_.empty()) return nullptr;
  return eventMobsLists_[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(eventMobsLists_.size())))];
}

const TimeModeElite* TimeModeController::GetRandomElite() const {
  if (elites_.empty()) return nullptr;
  return &elites_[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(elites_.size())))];
}

int TimeModeController::GetEliteLevel(int spawnCount) const {
  const int* level = Clamped(CurrentElites().elitesLevels, spawnCount);
  return level ? *level : 0;
}

const TimeModeLevelData* TimeModeController::CurrentLevel() const {
  const std::vector<TimeModeLevelData>& levels = timeModeData_.levelsData;
  if (levelNumber_ < 0 || static_cast<std::size_t>(levelNumber_) >= levels.size()) return nullptr;
  return &levels[static_cast<std::size_t>(levelNumber_)];
}

std::string TimeModeController::GetTimeModeLevelName() const {
  const TimeModeLevelData* level = CurrentLevel();
  return level ? level->sceneName : std::string();
}

const TimeModeElites& TimeModeController::CurrentElites() const {
  static const TimeModeElites kDefaults;
  const TimeModeLevelData* level = CurrentLevel();
  return level ? level->elites : kDefaults;
}

}  // namespace modes
