#pragma once
#include <utility>
#include <vector>

#include "engine/Component.h"

namespace core {
struct MobsSpawnList;
}

namespace modes {

// The time mode's run settings, and what its spawn areas and kills ask of it.
class TimeModeController final : public engine::Component {
 public:
  // The progress store's record of the time mode's unlock.
  static bool isUnlock();

  // The run's multiplier of mob health and of the damage mobs deal.
  float difficult() const { return difficult_; }
  void SetDifficult(float difficult) { difficult_ = difficult; }

  // A kill toward the run's token reward.
  void AddKilledMob() { ++killedMobs_; }
  int killedMobs() const { return killedMobs_; }

  // The current level's extra mob levels by spawn count (a count below 0 reads as 0): the last
  // entry for counts beyond the list, 0 without any.
  int GetMobsLevel(int spawnCount) const;
  void SetMobsAdditionalLevels(std::vector<int> levels) { mobsAdditionalLevels_ = std::move(levels); }
  // One of the current event's spawn lists, drawn uniformly (the master's draw); none without any.
  const core::MobsSpawnList* GetRandomMobsWave() const;
  void SetEventMobsLists(std::vector<const core::MobsSpawnList*> lists) { eventMobsLists_ = std::move(lists); }
  // Seconds an area rests in time mode.
  float GetSpawnerCD() const { return spawnerCd_; }
  void SetSpawnerCD(float seconds) { spawnerCd_ = seconds; }

 private:
  float difficult_ = 1;
  int killedMobs_ = 0;
  std::vector<int> mobsAdditionalLevels_;
  std::vector<const core::MobsSpawnList*> eventMobsLists_;
  float spawnerCd_ = 30;
};

}  // namespace modes
