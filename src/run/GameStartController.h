#pragma once
#include <string>

#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"

namespace run {

// The main menu's run start: play energy, the realtime connection, the run room named after the
// mode and world, and the game scene, loaded by the room's first player once the fader is done.
class GameStartController final : public engine::Component {
 public:
  static constexpr const char* kTournamentRoom = "Tournament";

  void Awake() override;

  bool isStarting() const { return isStarting_; }

  void OnPlayButtonClick();
  void OnCommandStartGet();
  void OnTryButtonClick();
  void OnTournamentButtonClick();
  void OnRetryStartGameClicked();
  // The expedition panel's start, once it has spent the expedition's energy and set its mode;
  // ignored while another start is under way.
  void StartExpedition();
  void StartPlayground();
  void StartTrainingMode();
  // The wave tournament, online: its room "Tournament" gathers the players, the first loads the scene.
  void StartTournament();
  void StartTimeMode();
  void StartSurvivalMode();
  void StartPreparingGame(std::string world);
  void OnConnected();
  void OnDisconnect();
  void OnFailedConnect();

  // "level_" + world, with "_passed" in adventure below 100 percent or "_hardmode" in hard mode.
  static std::string RunRoomName(const std::string& world);
  // "Expedition_" + the current expedition + "/" + its stage.
  static std::string ExpeditionRoomName();

 private:
  struct ModeStart {
    std::string room;
    std::string scene;
    std::string analyticsEvent;
    std::string analyticsAltName;
    bool spendsEnergy = false;
    bool commitsEnergy = false;
    float waitBefore = 0.0f;
    bool offline = true;
  };
  void StartMode(ModeStart mode);
  void ReplacePreparing(engine::Routine routine);
  void ConnectOrGoOffline();
  engine::Routine WaitAnimationAndStart();
  engine::Routine PrepareForGame(std::string world);
  engine::Routine WaitAndTryConnect();
  engine::Routine ModeLoader(ModeStart mode);

  engine::Coroutine preparing_;
  bool isStarting_ = false;
  bool connecting_ = false;
  core::Subscriptions subs_;
};

}  // namespace run
