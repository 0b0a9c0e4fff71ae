#pragma once
#include "engine/Component.h"

namespace net {

// Keeps the played seconds of a run across application pauses, in device-local settings only.
// The first instance is kept across scene loads; later copies stay inert.
class GameTimeTracker : public engine::Component {
 public:
  static constexpr const char* SAVED_LEVEL_TIME = "SavedLevelTime";
  static constexpr const char* START_LEVEL_TIME = "StartLevelTime";


  void Awake() override;
  void OnApplicationPause(bool paused) override;

  void SaveStartLevelTime();
  void ResetSavedTime();
  void ResetStartLevelTime();
  int GetSavedTime() const;
  // Seconds played before the last pause plus the whole seconds of the current stretch.
  int GetFullTime() const;

 private:
  bool isInstance_ = false;
};

}  // namespace net
