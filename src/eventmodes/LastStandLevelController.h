#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class MethodTable;
}
namespace player {
class MobHealth;
}
namespace realtime {
class NetworkView;
}

namespace eventmodes {

class LevelTimer;

// The last-stand level's flow: the clock starts once every player in the room has taken the
// girl's perks, each kill of the wave phase pays event points, a party member spends the ticket
// from here, and when the waves are over the jinn comes to the local hero. It keeps no in-run save.
class LastStandLevelController final : public engine::Component {
 public:
  // The controller's view, the same on every client.
  static constexpr std::int32_t kSceneViewId = 948;
  // Start-play requests a party member makes before giving up on the run.
  static constexpr int kMaxSendTries = 6;
  static constexpr int kJinnAngelId = 1;
  // The time the developers' cheat leaves on every clock.
  static constexpr int kCheatSeconds = 5;
  // Shown in the main menu to a member whose run could not be started.
  static constexpr const char* kStartFailedTerm = "tkLastStandStartFailed";

  static void BindMethods(engine::MethodTable& t);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void OnGirlInteractFinish();
  bool isCheckingReady() const { return checkingReady_; }
  bool allReady() const { return allReady_; }
  int mobsKilled() const { return mobsKilled_; }
  int sendTries() const { return sendTries_; }
  bool isCountingKills() const { return killHandler_ != 0; }
  LevelTimer* levelTimer() const { return levelTimer_.get(); }

  // Every player in the room has "isReady" set.
  static bool IsEveryoneReady();

  // Remote calls, master only.
  void StartLastStandTimer();
  void SetTime();

 private:
  void OnMobDie(player::MobHealth* mob, std::int32_t killerViewId);
  void RemoveKillHandler();
  void OnMobsSpawnEnd();
  void OnCheatStopTimer();
  void SendStartPlay();
  void OnStartPlayFailed();
  void PlaceJinn();
  engine::Routine CheckPlayersReady();
  engine::Routine ResendStartPlay();

  engine::Ref<LevelTimer> levelTimer_;
  engine::Ref<realtime::NetworkView> view_;
  std::uint64_t killHandler_ = 0;
  int sendTries_ = 0;
  int mobsKilled_ = 0;
  engine::DateTime pauseTime_ = engine::DateTime::MinValue;
  bool checkingReady_ = false;
  bool allReady_ = false;
  core::Subscriptions subs_;
};

}  // namespace eventmodes
