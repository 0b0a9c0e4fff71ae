#pragma once
#include <string>

#include "src/core/events/Subscriptions.h"
#include "src/run/GameModeType.h"

namespace eventmodes {

// The unlock of an event mode: read from its store key at every login, switched on for good when
// its game mode is unlocked, and the text telling how to reach that unlock.
class EventModeUnlock {
 public:
  EventModeUnlock(const char* storeKey, run::GameModeType mode) : storeKey_(storeKey), mode_(mode) {}

  // Hears the login and the mode unlocks while subs lives.
  void Listen(core::Subscriptions& subs);

  bool IsUnlocked() const { return isUnlocked_; }
  // For good: the store key set to 1.
  void UnlockMode();
  // "tkTooltipUnlockMode" with the boss count and world of the progress reward that opens the mode.
  std::string GetOpenModeCondition() const;

 private:
  void OnGameModeUnlock(const run::GameModeType& mode);
  void OnLoginNetPrefsReady();

  const char* storeKey_;
  run::GameModeType mode_;
  bool isUnlocked_ = false;
};

}  // namespace eventmodes
