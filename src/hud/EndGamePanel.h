#pragma once
#include "engine/Context.h"

namespace hud {

// The end-of-run panel's flag that the in-run save reads: true while the panel is up.
class EndGamePanel {
 public:
  static bool isEndGame() { return engine::ClientStatic<State>().isEndGame; }
  // Nothing in this build shows the panel yet; tests raise the flag in its place.
  static void SetEndGame(bool isEndGame) { engine::ClientStatic<State>().isEndGame = isEndGame; }

 private:
  struct State {
    bool isEndGame = false;
  };
};

}  // namespace hud
