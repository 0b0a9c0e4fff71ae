#pragma once
#include <vector>

#include "engine/Component.h"
#include "src/ui/ScreenStateParams.h"

namespace ui {

// The hub's main interface as screen layers: the first stays while the hero choice is up, the
// second is the HUD layer. Fills the hub's hideHUDMainUI hook.
class MainUI final : public engine::Component {
 public:
  // The scene adds its layers in order.
  void AddScreenParams(const ScreenStateParams& params) { screensParams_.push_back(params); }

  void Awake() override;

  // The second layer at once: transparent, not interactable, not blocking input.
  void HideHUDMainUI();

 private:
  std::vector<ScreenStateParams> screensParams_;
};

}  // namespace ui
