#pragma once
#include <string>

#include "src/net/rooms/HubMenu.h"

namespace ui {

// The hub's and the room search's calls to the menu go to the scene's MainMenuControler, when it
// has one; the start count outlives the menu.
class SceneMenuForHub : public net::HubMenu {
 public:
  bool MenuExists() const override;
  int StartCount() const override;
  bool IsMenuLoad() const override;
  void CheckPlayButton() override;
  void JoinOrCreateRoom(const std::string& roomName, bool test) override;
  void StartLevel() override;
  void HideReadyControls() override;
};

}  // namespace ui
