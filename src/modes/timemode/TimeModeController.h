#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "src/core/data/stored/MobsSpawnList.h"
#include "src/core/events/Subscriptions.h"
#include "src/events/GameEvent.h"
#include "src/events/GameEventData.h"
#include "src/modes/timemode/TimeModeData.h"

namespace modes {

// The time mode's run settings: the heroic challenge's runs are built here from the event, and the
// level's parts, the spawn areas, mob scaling and the menu ask it for waves, levels, elites, the
// level timer and the map's pictures and names.
class TimeModeController final : public engine::Component {
 public:
  // The registered instance, or none.
  static TimeModeController* Get();

  // The progress store's record of the time mode's unlock.
  static bool isUnlock();
  static bool IsUnlock() { return isUnlock(); }

  const TimeModeData& timeModeData() const { return timeModeData_; }
  void SetTimeModeData(TimeModeData data) { timeModeData_ = std::move(data); }

  // The run's multiplier of mob health and of the damage mobs deal.
  float difficult() const { return difficult_; }
  void SetDifficult(float difficult) { difficult_ = difficult; }
  float GetMobsDamageCoef() const { return difficult_; }
  float GetMobsHealthCoef() const { return difficult_; }

  // The level timer: (minutes, seconds) left.
  std::pair<int, int> GetTime() const { return {minutes_, seconds_}; }
  void SetTime(int minutes, int seconds) {
    minutes_ = minutes;
    seconds_ = seconds;
  }

  // A kill toward the run's points.
  void AddKilledMob() { ++killedMobs_; }
  int killedMobs() const { return killedMobs_; }
  // Of the run's points table, the row at min(rewardNumber, rows - 1); 0 without rows.
  int GetMobsKillsForReward() const;
  int GetRewardTokensCount() const;
  int GetMobsKilled() const { return mobsKilled_; }
  void ResetRewards() { rewardNumber_ = 0; }

  // The current map's extra mob levels by spawn count (a count below 0 reads as 0): the last
  // entry for counts beyond the list, 0 without any.
  int GetMobsLevel(int spawnCount) const;
  void SetMobsAdditionalLevels(std::vector<int> levels) { mobsAdditionalLevels_ = std::move(levels); }
  // One of the current event's spawn lists, drawn uniformly (the master's draw); none without any.
  const core::MobsSpawnList* GetRandomMobsWave() const;
  void SetEventMobsLists(std::vector<const core::MobsSpawnList*> lists) { eventMobsLists_ = std::move(lists); }
  // Seconds an area rests in time mode.
  float GetSpawnerCD() const { return spawnerCd_; }
  void SetSpawnerCD(float seconds) { spawnerCd_ = seconds; }

  // The run's elites: one drawn uniformly, none when there are none.
  const TimeModeElite* GetRandomElite() const;
  void SetElites(std::vector<TimeModeElite> elites) { elites_ = std::move(elites); }
  // The current map's elite schedule (the defaults without a map).
  int GetEliteLevel(int spawnCount) const;
  float GetEliteSpawnCd() const { return CurrentElites().spawnCD; }
  float GetFirstEliteSpawnCd() const { return CurrentElites().firstSpawnCd; }
  float GetEliteSpawnDistanceFromPlayer() const { return CurrentElites().spawnDistanceFromPlayer; }
  float GetEliteSpawnDistanceIncrement() const { return CurrentElites().spawnDistanceIncrement; }
  int GetEliteFeaturesCount() const { return CurrentElites().featuresCount; }

  int GetAddTime() const { return timeModeData_.timeFromADS; }
  int GetJinnsCount() const { return timeModeData_.jinnsCount; }
  float GetJinnsDistance() const { return timeModeData_.jinnsDistance; }

  // The current map (levelNumber into levelsData), none when out of range.
  const TimeModeLevelData* CurrentLevel() const;
  int levelNumber() const { return levelNumber_; }
  void SetLevelNumber(int level) { levelNumber_ = level; }
  // The current map's level scene, empty without a map.
  std::string GetTimeModeLevelName() const;

 private:
  const TimeModeElites& CurrentElites() const;

  TimeModeData timeModeData_;
  int levelNumber_ = 0;
  float difficult_ = 1;
  int minutes_ = 0;
  int seconds_ = 0;
  int killedMobs_ = 0;
  int mobsKilled_ = 0;
  int rewardNumber_ = 0;
  std::vector<events::PointsForMobs> rewards_;
  std::vector<int> mobsAdditionalLevels_;
  std::vector<const core::MobsSpawnList*> eventMobsLists_;
  std::vector<TimeModeElite> elites_;
  float spawnerCd_ = 30;
};

}  // namespace modes
