#pragma once
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/shop/RewardData.h"

namespace engine {
class Transform;
}

namespace ui {

// The play-out of an offer's granted rewards, in order, each from its reward view: coins and
// crystals fly to their counters, ingots to the menu's hero button, 1.5 s apart. The grant stored
// every reward and counted the ingots in memory, so the counters only fly. Ends with the owned
// items' change and the gold counter reloaded.
class OfferRewardsAnimation {
 public:
  static constexpr float kRewardWait = 1.5f;

  // views[i] is where granted[i] starts; a reward past the views starts at fallback. With
  // openChests, a chest reward's openings play in one chest sequence, waited for to its end.
  static engine::Routine Play(std::vector<shop::RewardData> granted, std::vector<engine::Ref<engine::Transform>> views,
                              engine::Ref<engine::Transform> fallback, bool openChests = false);
};

}  // namespace ui
