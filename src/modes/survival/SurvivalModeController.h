#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "src/eventmodes/LastStandGameEventData.h"
#include "src/events/GameEvent.h"

namespace modes {

// The survival mode's run settings: the last-stand runs are started here, and their level reads
// the arena, the level time, the waves and the bosses from it.
class SurvivalModeController final : public engine::Component {
 public:
  static constexpr const char* kRoomName = "LastStand";
  static constexpr const char* kSceneName = "LastStand";

  // The registered instance, or none.
  static SurvivalModeController* Get();

  // The survival mode is offered to nobody.
  static bool IsUnlock() { return false; }

  // Energy one survival run costs; set with the scene.
  int GetEnergyCost() const { return energyForPlay_; }
  void SetEnergyForPlay(int energy) { energyForPlay_ = energy; }
  // The run's difficulty.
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
  const std::vector<eventmodes::LastStandMobsWave>& mobsWaves() const { return mobsWaves_; }
  const eventmodes::LastStandBosses& lastStandBosses() const { return lastStandBosses_; }
  void SetMobsWaves(std::vector<eventmodes::LastStandMobsWave> waves) { mobsWaves_ = std::move(waves); }
  void SetBosses(eventmodes::LastStandBosses bosses) { lastStandBosses_ = std::move(bosses); }

 private:
  float ByPlayers() const;
  int energyForPlay_ = 5;
  float difficult_ = 1;
  std::shared_ptr<events::SurvivalModeEventData> currentEvent_;
  std::vector<eventmodes::LastStandMobsWave> mobsWaves_;
  eventmodes::LastStandBosses lastStandBosses_;
};

}  // namespace modes
