#pragma once
#include <functional>

#include "engine/Component.h"

namespace progression {

// The battle pass window.
class BattlePassPanel final : public engine::Component {
 public:
  // The live panel's hide operation; empty while no panel exists.
  static std::function<void()>& hide();
  // Counts the games in which the buy panel may show, while it has never shown.
  static void UpdateBattlePassShowBuyPanelCounter();

  void Awake() override;
  void OnDestroy() override;
  void Hide();
};

}  // namespace progression
