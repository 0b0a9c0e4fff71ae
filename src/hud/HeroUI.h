#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace player {
class PlayerHealth;
}

namespace hud {

class PlayerHealthBar;

// On the hero: sums the gold and the item resource the hero picks up on its bar, and pays each sum
// out kPayOutDelay seconds after the last pick-up of its kind.
class HeroUI final : public engine::Component {
 public:
  static constexpr float kPayOutDelay = 2.0f;

  void Awake() override;

  // Called by the gold and item-resource effects on the hero that picked the drop up.
  void AddGoldVal(int value);
  void AddItemResourceVal(int value);

  // Picked up and not yet paid out.
  int curGold() const { return curGold_; }
  int curItemReource() const { return curItemReource_; }

 private:
  PlayerHealthBar* Bar() const;
  void PlayPickUp() const;
  engine::Routine PayOutGold();
  engine::Routine PayOutItemResource();

  int curGold_ = 0;
  int curItemReource_ = 0;
  engine::Coroutine goldPanelShow_;
  engine::Coroutine itemResourcePanelShow_;
  engine::Ref<player::PlayerHealth> playerHealth_;
};

}  // namespace hud
