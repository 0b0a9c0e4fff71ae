#pragma once
#include <vector>

#include "src/core/data/RewardEnums.h"
#include "src/shop/ChestReward.h"

namespace core {
struct Chest;
class Item;
}  // namespace core
namespace player {
struct HeroConfig;
}

namespace shop {

struct ChestRoll {
  const core::Chest* chest = nullptr;
  ChestReward reward;
};

// One granted reward as a transaction hands it to its caller, in the order granted: an amount
// (gold, crystals, ingots, item copies, hero parts) or the chest's rolls, one per chest opened.
template <typename Kind>
struct RewardEntry {
  Kind rewardType{};
  int amount = 0;
  std::vector<ChestRoll> chests;
  const core::Item* item = nullptr;
  const player::HeroConfig* hero = nullptr;
  // The reward's place in its offer, for the offers whose presentation needs it; -1 elsewhere.
  int rewardIndex = -1;
};

using RewardData = RewardEntry<core::RewardType>;

}  // namespace shop
