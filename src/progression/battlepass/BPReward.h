#pragma once
#include <string>

#include "src/progression/battlepass/BPItemReward.h"

namespace core {
struct Chest;
}
namespace player {
struct HeroConfig;
}

namespace progression {

// One reward of a pass tier; a field left at 0, false or none is not part of it. Granted and shown
// in this order: crystals, gold, chest, items, gold item, then the hero's copies, skin or the hero.
struct BPReward {
  bool isUnique = false;  // featured: shown large in its slot
  int crystals = 0;
  int gold = 0;
  int itemResource = 0;
  std::string chestName;  // loaded on use when set
  const core::Chest* chest = nullptr;
  BPItemReward items;
  const player::HeroConfig* heroConfig = nullptr;
  std::string skinName;
  std::string buttonIcon;
  std::string uniqueSlotIcon;
  bool isGoldItem = false;
  int ingots = 0;
  int heroCopiesCount = 0;

  // chest when no chestName is set; otherwise the chest of that name, none when it does not read.
  const core::Chest* GetChest() const;
};

}  // namespace progression
