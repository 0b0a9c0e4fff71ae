#pragma once
#include "engine/Component.h"
#include "src/run/GameModeType.h"

namespace run {

// The one current game mode of the client. Only adventure and hard are stored ("GameMode"); the
// other modes live in memory. The state is the client's, whichever scene holds the component.
class GameModeController final : public engine::Component {
 public:
  static constexpr const char* gameModeKey = "GameMode";

  // The stored mode is read once per client when the first controller is created.
  void Awake() override;

  static GameModeType gameMode();
  static void set_gameMode(GameModeType mode);
  static bool isSetted();

  static GameModeType GetMode();
  static void SetAdventureMode();
  static void SetHardMode();
  static void SetExpeditionMode();
  static void SetTrials();
  static void SetTimeMode();
  static void SetSurvivalMode();
  static void SetDefaultAdventureMode();
  // "LevelRewardPercent", created as 100 when missing.
  static int GetRewardPercent();
  static void SetRewardPercent(int value);
  static void SaveLastMode();
  static int GetLastMode();
  // Takes a stored expedition back to the last dungeon mode; the in-memory mode is left alone.
  static void SetGameMode();

 private:
  static void ReadStoredMode();
};

}  // namespace run
