#pragma once

namespace net {

// What the connection manager asks of the scene's run director (the game scene's GameManager
// derives from it); found as a scene component, absent in menu and hub scenes.
class RunDirector {
 public:
  virtual ~RunDirector() = default;
  virtual void SetPlayerInPause(bool paused) = 0;
  virtual void SetEndGame() = 0;
  virtual void KickToLobby() = 0;
  virtual void OnDisconnectedFromPhoton() = 0;
};

}  // namespace net
