#pragma once
#include "src/net/rooms/HubScreens.h"

namespace ui {

// The hub's calls to its screens go to the scene's HUD layers and difficulty selector, when it has
// them.
class SceneScreensForHub final : public net::HubScreens {
 public:
  // Either screen installs it when it awakes: a scene may build one without the other.
  static void Install();

  void HideHUDMainUI() override;
  void SetDifficultSelectActive(bool shown) override;
};

}  // namespace ui
