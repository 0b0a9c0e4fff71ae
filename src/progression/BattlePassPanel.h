#pragma once
#include "engine/Component.h"

namespace progression {

// The battle pass window.
class BattlePassPanel final : public engine::Component {
 public:
  // Counts the games in which the buy panel may show, while it has never shown.
  static void UpdateBattlePassShowBuyPanelCounter();

  void Hide();
};

}  // namespace progression
