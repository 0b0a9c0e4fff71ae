/*
 * Keeps one game mode per client in static state and writes adventure and hard through to
 * NetworkPrefs. The first Awake loads the stored value and raises isSetted, which turns later
 * loads into no-ops. The setters for modes held only in memory raise that flag themselves, so the
 * Awake of the next scene cannot overwrite the choice. The reward percent shares the same
 * preferences, while the last mode goes to DeviceSettings.
 */
#include "src/run/GameModeController.h"

#include "engine/Context.h"
#include "engine/DeviceSettings.h"
#include "engine/Log.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/progression/WorldsData.h"
#include "src/run/LevelProgressSave.h"

namespace run {

namespace {
constexpr const char* kRewardPercentKey = "LevelRewardPercent";
constexpr const char* kLastModeKey = "LastModeNumber";

struct GameModeState {
  GameModeType gameMode = GameModeType::adventure;
  bool isSetted = false;
};
GameModeState& ModeState() { return engine::ClientStatic<GameModeState>(); }
}  // namespace

void GameModeController::Awake() { ReadStoredMode(); }

void GameModeController::ReadStoredMode() {
  GameModeState& state = ModeState();
  if (state.isSetted) return;
  // Must be assigned before the switch, because SetAdventureMode writes the key only when the mode
  // in memory is not adventure. A stored 4 becomes survival here, then the level saves are reset
  // and the key is rewritten to 0.
  state.gameMode = static_cast<GameModeType>(backend::NetworkPrefs::GetInt(gameModeKey));
  switch (state.gameMode) {
    case GameModeType::expedition:
    case GameModeType::time:
    case GameModeType::survival:
    case GameModeType::trials:
      LevelProgressSave::ResetSaves();
      SetAdventureMode();
      break;
    default:
      break;
  }
  state.isSetted = true;
}

GameModeType GameModeController::gameMode() { return ModeState().gameMode; }
// Changes memory only: with isSetted still false, the next Awake replaces this value with the
// stored one.
void GameModeController::set_gameMode(GameModeType mode) { ModeState().gameMode = mode; }
bool GameModeController::isSetted() { return ModeState().isSetted; }
GameModeType GameModeController::GetMode() { return ModeState().gameMode; }

void GameModeController::SetAdventureMode() {
  if (ModeState().gameMode != GameModeType::adventure) {
    backend::NetworkPrefs::SetInt(gameModeKey, 0);
    ModeState().gameMode = GameModeType::adventure;
  }
  engine::Log::Info("set adventure mode");
}

void GameModeController::SetHardMode() {
  if (ModeState().gameMode != GameModeType::hard) {
    backend::NetworkPrefs::SetInt(gameModeKey, 1);
    ModeState().gameMode = GameModeType::hard;
  }
  engine::Log::Info("set hard mode");
}

// As the time mode: a run scene whose controller wakes first keeps the mode chosen before it.
void GameModeController::SetExpeditionMode() {
  ModeState().gameMode = GameModeType::expedition;
  ModeState().isSetted = true;
}
void GameModeController::SetTrials() {
  ModeState().gameMode = GameModeType::trials;
  ModeState().isSetted = true;
}

void GameModeController::SetTimeMode() {
  ModeState().gameMode = GameModeType::time;
  // Chosen in the menu, before any run scene read the stored mode: the run's scene keeps it.
  ModeState().isSetted = true;
  engine::Log::Info("set time mode");
}

void GameModeController::SetSurvivalMode() {
  ModeState().gameMode = GameModeType::survival;
  // As the time mode: chosen in the menu, the run's scene keeps it rather than the stored mode.
  ModeState().isSetted = true;
  engine::Log::Info("set survival mode");
}

void GameModeController::SetDefaultAdventureMode() {
  SetAdventureMode();
  SetRewardPercent(100);
  core::WorldsData::SetCurrentWorldNumber(core::WorldsData::GetWorldNumber());
}

int GameModeController::GetRewardPercent() {
  if (!backend::NetworkPrefs::HasKey(kRewardPercentKey)) backend::NetworkPrefs::SetInt(kRewardPercentKey, 100);
  return backend::NetworkPrefs::GetInt(kRewardPercentKey);
}

void GameModeController::SetRewardPercent(int value) {
  // The getter creates a missing key as 100, so passing 100 on a fresh profile returns here with
  // the key already written.
  if (value == GetRewardPercent()) return;
  backend::NetworkPrefs::SetInt(kRewardPercentKey, value);
  engine::Log::Info("Set rewards percent: " + std::to_string(value));
}

void GameModeController::SaveLastMode() {
  const int mode = static_cast<int>(ModeState().gameMode);
  // Only adventure (0) and hard (1) are recorded; starting an expedition (2) leaves the previous
  // value in place for SetGameMode to return to.
  if (mode < 2) engine::DeviceSettings::SetInt(kLastModeKey, mode);
}

int GameModeController::GetLastMode() { return engine::DeviceSettings::GetInt(kLastModeKey, 0); }

void GameModeController::SetGameMode() {
  // With 2 stored and a last mode of 1, the key becomes 1; with no last mode saved it becomes 0.
  if (backend::NetworkPrefs::GetInt(gameModeKey) == static_cast<int>(GameModeType::expedition)) {
    backend::NetworkPrefs::SetInt(gameModeKey, GetLastMode());
  }
}

}  // namespace run
