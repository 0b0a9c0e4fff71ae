#pragma once
#include "engine/Component.h"

namespace items {
struct Reward;
}

namespace modes {

// One reward's picture: of the views under it, named after the reward kinds ("gold", "crystals",
// "chest", "ingots", "hero", "heroSkin", "heroParts", "item", "pickaxes"), the one of the reward's
// kind is shown with its "count" text, the others are hidden. A kind without a view shows nothing.
class RewardUI final : public engine::Component {
 public:
  void SetReward(const items::Reward& reward);
};

}  // namespace modes
