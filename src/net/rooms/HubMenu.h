#pragma once
#include <string>

namespace net {

// What the hub room and the room search ask of the main menu (MainMenuControler), which installs
// its answers (engine::Installed). Uninstalled, there is no menu and nothing was started.
class HubMenu {
 public:
  virtual ~HubMenu() = default;
  // False: the calls below are not made.
  virtual bool MenuExists() const { return false; }
  virtual int StartCount() const { return 0; }
  virtual bool IsMenuLoad() const { return false; }
  virtual void CheckPlayButton() {}
  virtual void JoinOrCreateRoom(const std::string& /*roomName*/, bool /*test*/) {}
  virtual void StartLevel() {}
  virtual void HideReadyControls() {}  // the ready and cancel-ready buttons and the ready counter
};

}  // namespace net
