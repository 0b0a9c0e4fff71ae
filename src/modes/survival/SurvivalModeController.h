#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/eventmodes/LastStandGameEventData.h"
#include "src/events/GameEvent.h"
#include "src/events/GameEventType.h"
#include "src/modes/survival/SurvivalModeData.h"

namespace events {
struct GameEventChallengeData;
}

namespace modes {

// The survival mode's run settings: the last-stand runs are started here (the lent hero, the
// arena, the room and scene "LastStand", alone or with the party), and their level reads the arena,
// the level time, the waves and the bosses from it. Kept across scene loads.
class SurvivalModeController final : public engine::Component {
 public:
  static constexpr const char* kRoomName = "LastStand";
  static constexpr const char* kSceneName = "LastStand";
  static constexpr const char* kArenaScene = "Level Survival Event";
  static constexpr const char* kWinStreakArenaScene = "Level Survival Event 2";

  // The registered instance, or none.
  static SurvivalModeController* Get();

  // The survival mode is offered to nobody.
  static bool IsUnlock() { return false; }
  static void UnlockMode() {}

  // The first instance registers and hears the bus; a later one leaves.
  void Awake() override;
  void OnDestroy() override;

  const SurvivalModeData& survivalModeData() const { return survivalModeData_; }
  void SetSurvivalModeData(SurvivalModeData data) { survivalModeData_ = std::move(data); }
  // Energy one play-button start costs while the game mode is survival.
  int GetEnergyCost() const { return survivalModeData_.energyForPlay; }

  // The run's difficulty.
  float difficult() const { return difficult_; }
  void SetDifficult(float difficult) { difficult_ = difficult; }
  // The difficulty × the room's players (1 offline or outside a room).
  float GetMobsDamageCoef() const { return ByPlayers(); }
  float GetMobsHealthCoef() const { return ByPlayers(); }

  // The last-stand run being played: its arena scene, wave-phase seconds, waves and bosses.
  const events::SurvivalModeEventData* currentEvent() const { return currentEvent_.get(); }
  void SetCurrentEvent(std::shared_ptr<events::SurvivalModeEventData> event) { currentEvent_ = std::move(event); }
  // Empty, or 0, without a current event.
  std::string GetSceneName() const { return currentEvent_ ? currentEvent_->sceneName : std::string(); }
  int GetLevelTime() const { return currentEvent_ ? currentEvent_->levelTime : 0; }
  int GetWinsCount() const { return currentEvent_ ? currentEvent_->winCounts : 0; }
  int GetRewardsGotCount() const { return currentEvent_ ? currentEvent_->rewardsGotCount : 0; }
  const std::vector<eventmodes::LastStandMobsWave>& mobsWaves() const { return mobsWaves_; }
  const eventmodes::LastStandBosses& lastStandBosses() const { return lastStandBosses_; }
  void SetMobsWaves(std::vector<eventmodes::LastStandMobsWave> waves) { mobsWaves_ = std::move(waves); }
  void SetBosses(eventmodes::LastStandBosses bosses) { lastStandBosses_ = std::move(bosses); }

  // The survival level's own event from its wave file becomes the current one (none when the file
  // cannot be read); the play button calls it before the level "SurvivalMode" loads.
  void BeginSurvivalLevel();
  // The survival level's waves, by the current event's wave names; empty without an event.
  std::vector<dungeon::MobsDataExpedition> GetMobsWavesListSurvival() const;
  std::vector<TimeModeElite> GetElites() const;
  std::vector<TimeModeElite> GetMiniBosses() const;
  std::vector<int> GetElitesWaves() const;
  std::vector<int> GetMiniBossesWaves() const;
  // Wave w's mob level and countdown seconds from the current event; 0 for a wave it lacks.
  int GetMobsLevel(int wave) const;
  int GetWaveSpawnDelay(int wave) const;

  // Offline alone; in a party online, the leader telling the members to follow once connected.
  // Then the room "LastStand" (the party's room in a party) and its scene.
  void StartSurvivalMode();

  // The difficulty grade's translated name and colour: the first grade without quest data, else
  // the wins clamped to the last grade; empty / white without grades.
  std::string GetDifficultText() const;
  engine::Color GetDifficultColor() const;
  // The loading picture of an event of that type.
  const std::string& GetLoadingBG(events::GameEventType type) const { return survivalModeData_.GetLoadingScreen(type); }
  // The current event's translated name; a plain last stand, which has none, shows the mode's.
  std::string GetMapName() const;
  // The translated name of the mode's own event, and the survival event's icon.
  std::string GetEventName() const;
  const std::string& GetEventIcon() const;

 private:
  void OnStartPlayEventSucces(const std::shared_ptr<events::GameEventChallengeData>& data);
  void BeginRun(eventmodes::LastStandGameEventData& event);
  void StartLoading();
  engine::Routine LoadSurvivalModeLevel();
  int DifficultIndex() const;
  float ByPlayers() const;

  SurvivalModeData survivalModeData_;
  float difficult_ = 1;
  std::shared_ptr<events::SurvivalModeEventData> currentEvent_;
  std::vector<eventmodes::LastStandMobsWave> mobsWaves_;
  eventmodes::LastStandBosses lastStandBosses_;
  engine::Coroutine loader_;
  core::Subscriptions subs_;
};

}  // namespace modes
