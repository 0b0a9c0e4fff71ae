#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace eventmodes {

// The last-stand level: it keeps no in-run save, and once this player has taken the girl's perks
// it says so in its room properties and waits for everyone to be ready.
class LastStandLevelController final : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void OnGirlInteractFinish();
  bool isCheckingReady() const { return checkingReady_; }
  bool allReady() const { return allReady_; }

  // Every player in the room has "isReady" set.
  static bool IsEveryoneReady();

 private:
  engine::Routine CheckPlayersReady();

  bool checkingReady_ = false;
  bool allReady_ = false;
  core::Subscriptions subs_;
};

}  // namespace eventmodes
