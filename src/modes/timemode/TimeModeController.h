#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/data/stored/MobsSpawnList.h"
#include "src/core/events/Subscriptions.h"
#include "src/events/GameEvent.h"
#include "src/events/GameEventData.h"
#include "src/modes/timemode/TimeModeData.h"
#include "src/run/GameModeType.h"

namespace core {
struct PlayerCreateEventArgs;
}
namespace engine {
class Scene;
}
namespace events {
struct GameEventChallengeData;
}
namespace eventmodes {
struct HeroicChallengeGameEventData;
}
namespace player {
class Health;
struct MobKillEventArgs;
}

namespace modes {

// The time mode's run settings: the heroic challenge's runs are built here from the event, and the
// level's parts, the spawn areas, mob scaling and the menu ask it for waves, levels, elites, the
// level timer and the map's pictures and names. Kept across the menu → run load.
class TimeModeController final : public engine::Component {
 public:
  static constexpr const char* kRoomName = "HeroicChallenge";
  static constexpr const char* kSceneName = "TimeMode";
  // The spawn list the run's areas name: the run's waves, also in mobs::GeneratedSpawnLists.
  static constexpr const char* kMobsListName = "TimeModeMobs";

  // The registered instance, or none.
  static TimeModeController* Get();

  static constexpr const char* kUnlockKey = "IsTimeModeUnlock";

  // The progress store's record of the time mode's unlock.
  static bool isUnlock();
  static bool IsUnlock() { return isUnlock(); }
  // For good: stored as "IsTimeModeUnlock" 1.
  static void UnlockMode();

  // The first instance registers and hears the bus; a later one leaves.
  void Awake() override;
  void OnDestroy() override;

  const TimeModeData& timeModeData() const { return timeModeData_; }
  void SetTimeModeData(TimeModeData data) { timeModeData_ = std::move(data); }

  // The run's event; none falls back to adventure mode.
  void SetCurrentEvent(std::shared_ptr<events::TimeModeEventData> event);
  const events::TimeModeEventData* currentEvent() const { return currentEvent_.get(); }
  bool IsEventActive() const { return currentEvent_ != nullptr; }
  engine::DateTime GetEndDate() const;
  // Offline, then the room "HeroicChallenge" and the scene "TimeMode".
  void StartTimeMode();

  // The run's multiplier of mob health and of the damage mobs deal.
  float difficult() const { return difficult_; }
  void SetDifficult(float difficult) { difficult_ = difficult; }
  float GetMobsDamageCoef() const { return difficult_; }
  float GetMobsHealthCoef() const { return difficult_; }
  int startLevelTime() const { return startLevelTime_; }

  // The level timer: (minutes, seconds) left; StartTimer replaces a running one.
  std::pair<int, int> GetTime() const { return {minutes_, seconds_}; }
  void SetTime(int minutes, int seconds) {
    minutes_ = minutes;
    seconds_ = seconds;
  }
  void StartTimer();
  bool isTimerRunning() const { return timerRunning_; }

  // A kill toward the run's points: pays the current row's points once its kills are reached.
  void AddKilledMob();
  // Of the run's points table, the row at min(rewardNumber, rows - 1); 0 without rows.
  int GetMobsKillsForReward() const;
  int GetRewardTokensCount() const;
  int GetMobsKilled() const { return mobsKilled_; }
  int rewardNumber() const { return rewardNumber_; }
  void ResetRewards() { rewardNumber_ = 0; }
  void SetRewards(std::vector<events::PointsForMobs> rewards) { rewards_ = std::move(rewards); }

  // The current map's extra mob levels by spawn count (a count below 0 reads as 0): the last
  // entry for counts beyond the list, 0 without any.
  int GetMobsLevel(int spawnCount) const;
  // One of the run's spawn lists, drawn uniformly; none without any.
  const core::MobsSpawnList* GetRandomMobsWave() const;
  const std::vector<core::MobsSpawnList>& mobsSpawnList() const { return mobsSpawnList_; }
  // Mob template → how many the run may hold at once (waves' counts, one per elite); the
  // "TimeMode" scene's pools are made with these sizes when it loads.
  const std::vector<std::pair<std::string, int>>& mobsPoolSizes() const { return mobsPoolSizes_; }
  // Seconds an area rests in time mode.
  float GetSpawnerCD() const { return timeModeData_.spawnerCD; }

  // The run's elites: one drawn uniformly, none when there are none.
  const TimeModeElite* GetRandomElite() const;
  void SetElites(std::vector<TimeModeElite> elites);
  const std::vector<TimeModeElite>& elites() const { return elites_; }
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
  int GetMapNumber() const;
  const core::WorldsData::MapData& GetMapData() const;
  // Pictures of the map at that index; empty out of range.
  std::string GetMapImage(int mapIndex) const;
  std::string GetButtonBg(int mapIndex) const;
  std::string GetLockButtonBg(int mapIndex) const;
  std::string GetLoadingScreenImage() const;
  // The event's map name term and its translation; empty without an event.
  std::string GetMapLocKey() const;
  std::string GetMapName() const;
  std::string GetModeName() const;
  const std::string& GetModeIcon() const { return timeModeData_.icon; }

 private:
  // The progress pass's time-mode reward: the first claim unlocks the mode and tells its buttons.
  void OnGameModeUnlock(const run::GameModeType& mode);
  void OnStartPlayEventSucces(const std::shared_ptr<events::GameEventChallengeData>& data);
  void OnAddTime();
  void OnPlayerCreate(core::PlayerCreateEventArgs* const& args);
  void OnMobKill(const player::MobKillEventArgs& args);
  void OnJihnInteractEnd(const int& id);
  void OnSceneLoaded(const engine::Scene& scene) const;

  void BuildRun(eventmodes::HeroicChallengeGameEventData& event);
  void ChooseMap();
  void SetSpawnList(const std::vector<std::string>& waveNames);
  void SetMobsToDynamicPool();
  void SetClock(int totalSeconds);
  void AddTime(int seconds, engine::Vector3 mobPosition);
  engine::Routine Timer();
  engine::Routine LoadRun();
  const TimeModeElites& CurrentElites() const;
  const TimeModeLevelData* LevelAt(int index) const;

  TimeModeData timeModeData_;
  std::shared_ptr<events::TimeModeEventData> currentEvent_;
  int levelNumber_ = 0;
  float difficult_ = 1;
  int timeFromMobs_ = 0;
  float timeFromMobsChance_ = 0;
  int startLevelTime_ = 0;
  std::vector<events::PointsForMobs> rewards_;
  int rewardNumber_ = 0;
  int mobsKilled_ = 0;
  int minutes_ = 0;
  int seconds_ = 0;
  engine::Coroutine timer_;
  bool timerRunning_ = false;
  engine::Coroutine loader_;
  std::vector<core::MobsSpawnList> mobsSpawnList_;
  std::vector<std::pair<std::string, int>> mobsPoolSizes_;
  std::vector<TimeModeElite> elites_;
  core::Subscriptions subs_;
  std::uint64_t sceneLoaded_ = 0;
  bool registered_ = false;
};

}  // namespace modes
