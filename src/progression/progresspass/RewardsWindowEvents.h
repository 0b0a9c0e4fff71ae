#pragma once
#include "src/core/events/GlobalEvent.h"

namespace core {
struct ProgressReward;
}

namespace progression {

// A reward and its place in its world: 5 for a new map, else its ID modulo 5.
struct RewardPlaceArgs {
  const core::ProgressReward* reward = nullptr;
  int place = 0;
};

// The rewards window refreshed: the next reward to reach, else the first one waiting behind an
// uncollected one, else every reward is collected.
struct NextRewardEvent final : core::GlobalEvent<RewardPlaceArgs> {};
struct CanGetRewardEvent final : core::GlobalEvent<RewardPlaceArgs> {};
struct AllRewrdsGettedEvent final : core::GlobalEvent<> {};

}  // namespace progression
