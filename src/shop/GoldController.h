#pragma once
#include "engine/Component.h"
#include "engine/Signal.h"

namespace shop {

// The hero's in-run gold, on the networked hero; never below 0.
class GoldController final : public engine::Component {
 public:
  int goldval() const { return goldval_; }
  // Floors at 0 and tells the listeners the new amount.
  void set_goldval(int value);
  engine::Signal<int>& onGoldChange() { return onGoldChange_; }

  // A coin pickup of a random whole amount in [min, max] (min = max credits exactly that), plus the
  // hero's coin-gold perk share of it.
  void SetGold(int min, int max);

 private:
  int goldval_ = 0;
  engine::Signal<int> onGoldChange_;
};

}  // namespace shop
