#pragma once
#include "engine/Component.h"

namespace ui {

// The main menu's top currency bar; windows over the menu tell it whether they are open.
class TopPanel final : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  // Whether the rewards window is open.
  void SetRewardsState(bool state) { isRewardsOpen_ = state; }
  bool isRewardsOpen() const { return isRewardsOpen_; }

 private:
  bool isRewardsOpen_ = false;
};

}  // namespace ui
