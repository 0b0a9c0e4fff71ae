#pragma once
#include <string>
#include <vector>

#include "engine/Json.h"
#include "src/events/GameEventData.h"

namespace core {
class Item;
class ItemsMap;
}  // namespace core
namespace player {
struct HeroData;
}

namespace events {

// One claim of a finished event's rank pack: every grant, the event's leaving of
// "activeGameEvents" and its pass record's pending removal, as one batch for the store. Building
// it already adds the hero copies and the item to the player's state in memory.
struct RankRewardClaim {
  std::vector<std::string> keys;
  std::vector<engine::Json> values;
  player::HeroData* heroData = nullptr;  // the hero that took the copies
  const core::Item* item = nullptr;      // the item added
  int crystalsForHeroCopies = 0;         // paid instead of copies no owned hero can take

  static RankRewardClaim Build(const GameEventRewardPack& pack, const std::string& eventKey,
                               const core::ItemsMap* itemsMap);
};

}  // namespace events
