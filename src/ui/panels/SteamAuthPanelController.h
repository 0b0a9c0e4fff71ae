#pragma once
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/net/connection/PhotonCallbacks.h"

namespace core {
struct OnRequestFinishedEventArgs;
}
namespace engine {
class CanvasGroup;
class GameObject;
class WidgetTable;
}  // namespace engine
namespace hud {
class ConnectionProblemPanelController;
}

namespace ui {

class GamepadPressButtonController;

// The menu's login and connection panel. In the desktop build it covers the menu until the game
// server answers and the room service's lobby is joined; it offers a reconnect while the room
// service cannot be reached and an exit once the game server has failed for 20 s. In every build
// it is the menu's connection-problem overlay.
class SteamAuthPanelController final : public net::PhotonCallbacks {
 public:
  static constexpr float serverWaitTime = 20;
  static constexpr float serverCheckInterval = 2;
  static constexpr float connectWaitTime = 10;

  static void BindWidgets(engine::WidgetTable& t);
  // The player came back to the menu from a run.
  static bool IsLeftFromGameRun();
  static void SetLeftFromGameRun(bool left);

  void Awake() override;

  void ShowConnectionProblemPanel();
  void HideConnectionProblemPanel();
  void ShowReconnectPanel();
  void TryToReconnect();
  void WaitAndCheckGameServer();
  void SetActive(bool active) { isActive_ = active; }

  void OnJoinedLobby() override;

  bool isShown() const;
  bool isProblemShown() const;
  bool isReconnectShown() const;
  bool isNoConnectionShown() const;
  bool isAuthorisationShown() const;
  bool isServerLostShown() const;
  bool isExitShown() const;
  bool isProgress() const;

 private:
  void OnServerRequest(core::OnRequestFinishedEventArgs* const& args);
  void ShowMainPanel();
  void HideMainPanel();
  void SetProgress(bool progress);
  void EndWaitForResponse();
  void ExitGame();
  engine::Routine WaitForResponse();
  engine::Routine WaitAndShowExitButton(float delay);
  engine::Routine WaitForConnect();
  engine::Routine CheckGameServerLater();

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::GameObject> spinner_;
  engine::Ref<engine::CanvasGroup> noConnectionCanvasGroup_;
  engine::Ref<engine::CanvasGroup> autorizationCanvasGroup_;
  engine::Ref<hud::ConnectionProblemPanelController> conectionProblemPanel_;
  engine::Ref<engine::CanvasGroup> buttonReconnectCanvasGr_;
  engine::Ref<engine::CanvasGroup> exitButtonCanvasGr_;
  // The pad's press of the two buttons; the shown one has the pad.
  engine::Ref<GamepadPressButtonController> reconnectPad_;
  engine::Ref<GamepadPressButtonController> exitPad_;
  engine::Ref<engine::CanvasGroup> serverLostTextCanvasGr_;
  bool isActive_ = false;
  engine::Coroutine reconnectWait_;
  engine::Coroutine waitForOurServerResponce_;
  // Both start set: the panel does not hide before a game-server request has come back well.
  bool isGameServerError_ = true;
  bool isPhotonProblem_ = true;
  bool lobbyJoined_ = false;
  core::Subscriptions subs_;
};

}  // namespace ui
