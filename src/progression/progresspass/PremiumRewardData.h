#pragma once

namespace items {
struct Reward;
}

namespace progression {

// The premium reward paired with a free one of the progress pass.
struct PremiumRewardData {
  bool isCollected = false;
  const items::Reward* reward = nullptr;  // the rewards table's
};

}  // namespace progression
