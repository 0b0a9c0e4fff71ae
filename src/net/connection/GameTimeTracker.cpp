/*
 * Counts a run's seconds as a saved total plus the stretch since a start stamp, both kept in
 * device settings, outside the object itself. When the application pauses, the kept instance folds
 * the current stretch into the total and begins a new one.
 */
#include "src/net/connection/GameTimeTracker.h"

#include <string>

#include "engine/DeviceSettings.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/Time.h"

namespace net {
namespace {

int ClockSeconds() { return static_cast<int>(engine::Time::realtimeSinceStartupAsDouble()); }

}  // namespace

void GameTimeTracker::Awake() {
  engine::Ref<GameTimeTracker>& instance = engine::Singleton<GameTimeTracker>::Remembered();
  if (instance && instance.get() != this) return;
  instance = this;
  isInstance_ = true;
  engine::DontDestroyOnLoad(gameObject());
}

void GameTimeTracker::OnApplicationPause(bool paused) {
  if (!isInstance_ || !paused) return;
  // GetFullTime reads the old start stamp, so the total is stored before the stamp moves. With 40
  // saved, start 100 and clock 130, it stores 70 and the new start is 130; the reverse order would
  // store 40.
  engine::DeviceSettings::SetInt(SAVED_LEVEL_TIME, GetFullTime());
  SaveStartLevelTime();
}

void GameTimeTracker::SaveStartLevelTime() { engine::DeviceSettings::SetInt(START_LEVEL_TIME, ClockSeconds()); }

void GameTimeTracker::ResetSavedTime() { engine::DeviceSettings::SetInt(SAVED_LEVEL_TIME, 0); }

void GameTimeTracker::ResetStartLevelTime() { engine::DeviceSettings::SetInt(START_LEVEL_TIME, 0); }

int GameTimeTracker::GetSavedTime() const { return engine::DeviceSettings::GetInt(SAVED_LEVEL_TIME); }

int GameTimeTracker::GetFullTime() const {
  const int saved = GetSavedTime();
  const double clock = engine::Time::realtimeSinceStartupAsDouble();
  const int start = engine::DeviceSettings::GetInt(START_LEVEL_TIME);
  const int full = saved + static_cast<int>(clock - start);
  engine::Log::Info("Saved time: " + std::to_string(saved) + " clock: " + std::to_string(clock) +
                    " start time: " + std::to_string(start) + " full time: " + std::to_string(full));
  return full;
}

}  // namespace net
