#pragma once
#include <string>

namespace net {

// What the hub room asks of the run flow's director (GameManager), which installs its answers
// (engine::Installed). Uninstalled, the calls do nothing and no hero is picked.
class HubDirector {
 public:
  virtual ~HubDirector() = default;
  virtual void LoadCitadel() {}
  virtual void ResetCurHero() {}
  virtual void IgnorePlayerDisconnect(const std::string& /*playerName*/) {}
  virtual void SendLeaveGameToOthers() {}
  virtual void WaitForPlayerLeaveRoom() {}
  virtual void SpawnCurrentHero() {}
  virtual void SetCursor(bool /*arrow*/) {}
  virtual bool IsHeroPicked() const { return false; }  // the hub's hero choice holds a hero
};

}  // namespace net
