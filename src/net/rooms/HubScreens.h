#pragma once

namespace net {

// What the hub room asks of its screens (the HUD's layers and the difficulty selector), which
// install their answers (engine::Installed). Uninstalled, the calls do nothing.
class HubScreens {
 public:
  virtual ~HubScreens() = default;
  virtual void HideHUDMainUI() {}
  virtual void SetDifficultSelectActive(bool /*shown*/) {}
};

}  // namespace net
